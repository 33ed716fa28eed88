# The Windows build's page tools write the bytes that the Linux build's write: each is run
# under Wine and its Linux twin beside it, with the same arguments and input, and the two
# outputs are compared byte for byte (standard output, or every file a tool writes).
foreach(page catalog product)
  qovi_add_same_output_test(NAME nike_${page}_page_same_as_linux TARGET nike_page ARGS ${page} LINUX_BUILD)
endforeach()
foreach(mode page server hostile props)
  qovi_add_same_output_test(NAME listing_${mode}_page_same_as_linux TARGET listing_page_tool ARGS ${mode}
    LINUX_BUILD)
endforeach()

# Every catalog page, by the slugs of its entry list, and the list itself.
file(STRINGS ${PROJECT_SOURCE_DIR}/qovi_catalog/src/pages/entries.inc catalog_entries REGEX "^QOVI_CATALOG_ENTRY\\(")
foreach(entry ${catalog_entries})
  string(REGEX REPLACE "^QOVI_CATALOG_ENTRY\\(([a-z_:]+), \"([^\"]*)\"\\).*$" "\\1;\\2" parts "${entry}")
  list(GET parts 0 module)
  list(GET parts 1 slug)
  string(REPLACE "::" "_" name "${module}")
  qovi_add_same_output_test(NAME catalog_${name}_page_same_as_linux TARGET catalog_page ARGS "${slug}" LINUX_BUILD)
endforeach()
qovi_add_same_output_test(NAME catalog_page_list_same_as_linux TARGET catalog_page ARGS --list LINUX_BUILD)

# Every named sample of every component, one file each.
qovi_add_same_output_test(NAME ui_samples_same_as_linux TARGET qovi_ui_samples OUT_DIR LINUX_BUILD)

# Tools that read their input from standard input: bytes that text mode would change (CR LF,
# a lone CR, a Ctrl-Z) go in.
qovi_add_same_output_test(NAME markdown_tool_same_as_linux TARGET markdown_tool
  INPUT ${PROJECT_SOURCE_DIR}/qovi_ui/tests/markdown_tool_input.md LINUX_BUILD)
qovi_add_same_output_test(NAME markdown_tool_verbatim_same_as_linux TARGET markdown_tool ARGS --verbatim
  INPUT ${PROJECT_SOURCE_DIR}/qovi_ui/tests/markdown_tool_input.md LINUX_BUILD)
qovi_add_same_output_test(NAME island_page_same_as_linux TARGET qovi_react_island_page
  INPUT ${PROJECT_SOURCE_DIR}/qovi_react/tests/island_page_input.json LINUX_BUILD)

qovi_add_same_output_test(NAME hostile_text_same_as_linux TARGET hostile_text_tool ARGS qvmark "<script>\"'&"
  LINUX_BUILD)

if(TARGET playground_page_tool)
  qovi_add_same_output_test(NAME playground_page_same_as_linux TARGET playground_page_tool LINUX_BUILD)
endif()
