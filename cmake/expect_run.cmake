# For test scripts: runs a command and reports, naming `step`, unless it passes or, with
# FAILS <text>, stops with a message that holds the text. A report fails the script: at
# once with STOP (later steps need this one), else once the script's other steps have run.
#
#   qovi_expect_run(<step> [STOP] [FAILS <text>] COMMAND <command>...)
function(qovi_expect_run step)
  cmake_parse_arguments(E "STOP" "FAILS" "COMMAND" ${ARGN})
  execute_process(COMMAND ${E_COMMAND} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(mode SEND_ERROR)
  if(E_STOP)
    set(mode FATAL_ERROR)
  endif()
  if(E_FAILS)
    string(FIND "${out}" "${E_FAILS}" at)
    if(NOT failed OR at EQUAL -1)
      message(${mode} "${step}: should stop naming \"${E_FAILS}\":\n${out}")
    endif()
  elseif(failed)
    message(${mode} "${step}: stopped:\n${out}")
  endif()
endfunction()
