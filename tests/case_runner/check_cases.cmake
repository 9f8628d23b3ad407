# SPDX-License-Identifier: GPL-3.0-or-later
# Pipes CASES through RUNNER and compares its answers with EXPECTED; on a difference the
# answers are kept in ACTUAL and the difference is shown.
execute_process(COMMAND ${RUNNER} INPUT_FILE ${CASES} OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "case_runner exited with ${rc}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${ACTUAL} "${actual}")
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL} OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "case_runner answers differ from ${EXPECTED}:\n${difference}")
endif()
