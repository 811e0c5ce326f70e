# cmake -DIN=<utf-8 text> -DOUT=<file> -P ToCp874.cmake
# Writes a UTF-8 text file in code page 874 with CR LF line ends.
file(READ "${IN}" content)
string(REGEX REPLACE "\r?\n" "\r\n" content "${content}")
file(WRITE "${OUT}.utf8" "${content}")
execute_process(COMMAND iconv -f UTF-8 -t CP874 "${OUT}.utf8"
                OUTPUT_FILE "${OUT}.tmp" RESULT_VARIABLE result ERROR_VARIABLE error)
file(REMOVE "${OUT}.utf8")
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}.tmp")
  message(FATAL_ERROR "${IN} cannot be written in code page 874: ${error}")
endif()
file(RENAME "${OUT}.tmp" "${OUT}")
