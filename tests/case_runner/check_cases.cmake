# SPDX-License-Identifier: GPL-3.0-or-later
# Pipes CASES through RUNNER and compares its answers with EXPECTED, line by line as
# compare_answers.cmake says; on a difference the answers are kept in ACTUAL and the
# difference is shown.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/compare_answers.cmake)
execute_process(COMMAND ${RUNNER} INPUT_FILE ${CASES} OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "case_runner exited with ${rc}")
endif()
file(READ ${CASES} cases)
file(READ ${EXPECTED} expected)
zelmarith_compare_answers("${cases}" "${expected}" "${actual}" differences)
if(NOT differences STREQUAL "")
  file(WRITE ${ACTUAL} "${actual}")
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL} OUTPUT_VARIABLE difference)
  message(FATAL_ERROR
    "case_runner answers differ from ${EXPECTED} (${differences}):\n${difference}")
endif()
