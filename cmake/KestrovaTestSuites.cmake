# kestrova_test_suites(<target> [SERVER <socket folder>])
#
# Each test suite of the GoogleTest program <target> becomes one CTest test,
# named <target>.<suite>, that runs the suite's cases in one process
# (--gtest_filter=<suite>.*). A process costs the sanitizers' start and end
# whatever it runs, which one process per case paid some 2,500 times; the
# cases of a suite share their fixture's code and run one after another as
# they would in the program run by hand.
#
# The suites are listed when CTest starts (the program run with
# --gtest_list_tests, again only when the program or these rules changed).
# A suite whose every case was skipped counts as skipped (the program says
# so in a line of its own, tests/AllSkippedMarker.cpp); one with a failed
# case fails. SERVER: its cases need the private PostgreSQL instance (the
# fixture postgres), whose socket lies in the folder given.
function(kestrova_test_suites target)
  cmake_parse_arguments(ARG "" "SERVER" "" ${ARGN})
  set(properties "ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen]==] SKIP_REGULAR_EXPRESSION [==[KESTROVA: every case was skipped]==]")
  if(ARG_SERVER)
    string(APPEND properties
           " FIXTURES_REQUIRED postgres ENVIRONMENT_MODIFICATION [==[KESTROVA_PG_SOCKET=set:${ARG_SERVER}]==]")
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(lister ${PROJECT_SOURCE_DIR}/cmake/KestrovaTestSuitesList.cmake)
  string(CONCAT content
    "set(kestrova_program [==[$<TARGET_FILE:${target}>]==])\n"
    "set(kestrova_suites [==[${base}_suites.cmake]==])\n"
    "if(EXISTS \"\${kestrova_program}\")\n"
    "  if(NOT EXISTS \"\${kestrova_suites}\" OR NOT \"\${kestrova_suites}\" IS_NEWER_THAN \"\${kestrova_program}\"\n"
    "     OR NOT \"\${kestrova_suites}\" IS_NEWER_THAN [==[${lister}]==]\n"
    "     OR NOT \"\${kestrova_suites}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    include([==[${lister}]==])\n"
    "    kestrova_list_suites(\"\${kestrova_program}\" ${target} \"\${kestrova_suites}\" [===[${properties}]===])\n"
    "  endif()\n"
    "  include(\"\${kestrova_suites}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
