# add_window_test(<program> <source> LIBRARY <support library> [TARGET_PREFIX <prefix>]
#                 [DEPENDS <target>...])
# One Qt Test window test of a program: the executable <prefix><name> from <source> (its name
# without extension), linked with the program's test support, run offscreen in the folder of the
# program's executable (where its pictures and sounds are) as the test "<program>.<name>" with the
# label "window".
function(add_window_test program source)
  cmake_parse_arguments(ARG "" "LIBRARY;TARGET_PREFIX" "DEPENDS" ${ARGN})
  get_filename_component(name ${source} NAME_WE)
  set(target ${ARG_TARGET_PREFIX}${name})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${ARG_LIBRARY})
  if(ARG_DEPENDS)
    add_dependencies(${target} ${ARG_DEPENDS})
  endif()
  add_test(NAME ${program}.${name} COMMAND ${target})
  set_tests_properties(${program}.${name} PROPERTIES
    LABELS window
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${program}>
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=60000;QT_LOGGING_RULES=qt.multimedia*=false"
    TIMEOUT 300)
endfunction()
