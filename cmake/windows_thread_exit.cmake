# Every C++ program and library of the Windows build registers libstdc++'s thread-exit
# destructors before anything uses thread-local storage, so that thread-local objects are
# destroyed before their storage is freed (qovi_platform/src/thread_exit_order_windows.cpp
# says why). Included before the first target: link_libraries() applies to the targets made
# after it; static libraries do not take the object, the programs and DLLs that link them do.
add_library(qovi_thread_exit_order OBJECT ${PROJECT_SOURCE_DIR}/qovi_platform/src/thread_exit_order_windows.cpp)
set(qovi_linked_module "$<OR:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>,$<STREQUAL:$<TARGET_PROPERTY:TYPE>,MODULE_LIBRARY>>")
link_libraries("$<$<AND:$<LINK_LANGUAGE:CXX>,${qovi_linked_module}>:$<TARGET_OBJECTS:qovi_thread_exit_order>>")
