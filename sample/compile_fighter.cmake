# Compiles the scripts of FIGHTER in the folder GAME with the program DRUNVIK, whose long trace goes
# to the file LOG. Drunvik succeeds even when it drops lines, so the trace is searched for them.
# A Drunvik built for another processor runs through EMULATOR, a command list that CMake puts in
# front of the build's own commands but not of execute_process.

set(image chars/${FIGHTER}/${FIGHTER}.bin)
execute_process(
  COMMAND ${EMULATOR} ${DRUNVIK} ${FIGHTER} ${image}
  WORKING_DIRECTORY ${GAME}
  OUTPUT_FILE ${LOG}
  RESULT_VARIABLE status)

# The diagnostics are in Shift-JIS, so they are given here by their bytes.
set(diagnostics
  536b69704c696e65         # "SkipLine": a value does not compile.
  82b182cc8d7382cd         # この行は: a line is not understood.
  96a2926d82cc             # 未知の: an unknown section.
  94d48d8682aa95cf         # 番号が変: a bad state number.
  5d82aa82a082e882dc82b9   # ]がありませ: a header is not closed.
  95a1909482cc54595045)    # 複数のTYPE: a controller has two types.
list(JOIN diagnostics "|" anyDiagnostic)
file(READ ${LOG} trace HEX)

if(NOT status EQUAL 0 OR trace MATCHES "${anyDiagnostic}")
  file(REMOVE ${GAME}/${image})
  file(STRINGS ${LOG} skipped REGEX "SkipLine")
  list(JOIN skipped "\n" skipped)
  message(FATAL_ERROR "Drunvik could not compile all of ${FIGHTER}: see ${LOG}\n${skipped}")
endif()
