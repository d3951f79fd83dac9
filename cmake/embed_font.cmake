# Turns the installed Terminus font into rows of a C++ array: 256 glyphs of 14 bytes.
# cmake -DPCF2BDF=<tool> -DFONT=<pcf.gz> -DOUTPUT=<file> -P embed_font.cmake
execute_process(COMMAND ${PCF2BDF} ${FONT} OUTPUT_VARIABLE bdf COMMAND_ERROR_IS_FATAL ANY)

set(rows "// Generated from Terminus Font, (C) Dimitar Toshkov Zhekov, SIL Open Font License 1.1.\n")
string(APPEND rows "{},\n") # code 0 shows as a blank
foreach(code RANGE 1 255)
  set(bytes "")
  if(bdf MATCHES "\nENCODING ${code}\n[^B]*BBX 8 14 0 -2\nBITMAP\n([0-9A-F\n]+)\nENDCHAR")
    string(REPLACE "\n" ",0x" bytes "0x${CMAKE_MATCH_1}")
  elseif(code GREATER 31)
    message(FATAL_ERROR "${FONT} has no 8 by 14 glyph for code ${code}")
  endif()
  string(APPEND rows "{${bytes}},\n")
endforeach()
file(WRITE ${OUTPUT} "${rows}")
