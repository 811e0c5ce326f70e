# Run by CTest (see KestrovaTestSuites.cmake): writes to <file> a test for
# each suite that <program> lists, named <name>.<suite>, with <properties>.
function(kestrova_list_suites program name file properties)
  get_filename_component(folder "${program}" DIRECTORY)
  execute_process(COMMAND "${program}" --gtest_list_tests
                  WORKING_DIRECTORY "${folder}"
                  TIMEOUT 60
                  RESULT_VARIABLE result
                  OUTPUT_VARIABLE listed
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${listed}\n${errors}")
  endif()
  string(REPLACE ";" "\\;" listed "${listed}")
  string(REPLACE "\n" ";" lines "${listed}")
  set(script "")
  foreach(line IN LISTS lines)
    # A suite's line starts in the first column and ends its name with a
    # dot ("Suite." or "Engines/Suite.", then "  # TypeParam = ..." for a
    # typed suite); its cases follow indented.
    if(line MATCHES "^([^ #]+)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      string(APPEND script
             "add_test([==[${name}.${suite}]==] [==[${program}]==] [==[--gtest_filter=${suite}.*]==])\n"
             "set_tests_properties([==[${name}.${suite}]==] PROPERTIES ${properties})\n")
    endif()
  endforeach()
  file(WRITE "${file}" "${script}")
endfunction()
