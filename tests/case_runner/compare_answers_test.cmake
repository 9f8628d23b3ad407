# SPDX-License-Identifier: GPL-3.0-or-later
# The comparison of compare_answers.cmake on doctored answers: which changes pass, which fail.
#   cmake -P compare_answers_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/compare_answers.cmake)

set(failures 0)
# row(KIND EXPECTED ACTUAL PASSES WHAT): one case of kind KIND whose expected answer is EXPECTED;
# the answer ACTUAL must pass (TRUE) or fail (FALSE). A second line, equal, goes along, so that
# the line of the difference is named.
function(row kind expected actual passes what)
  set(same "{\"kind\":\"write\",\"text\":\"1\"}")
  zelmarith_compare_answers("{\"kind\":\"${kind}\"}\n${same}\n" "${expected}\n{\"ok\":1}\n"
                            "${actual}\n{\"ok\":1}\n" differences)
  if(passes)
    set(want "")
  else()
    set(want "line 1")
  endif()
  if(NOT differences STREQUAL want)
    message(SEND_ERROR "${what}: expected \"${want}\", found \"${differences}\"")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

set(u0 [[{"figures":{"U0":11.533278788329531,"Kp":0.11203629688397521,"VA":18.351436625696419}}]])
row(simulate "${u0}" "${u0}" TRUE "the same bytes")
# 11.533278788329531 and 11.533278788329533 are neighbouring doubles.
row(simulate "${u0}" [[{"figures":{"U0":11.533278788329533,"Kp":0.11203629688397521,"VA":18.351436625696419}}]]
    TRUE "a change of one ulp")
row(simulate "${u0}" [[{"figures":{"U0":11.533278788329531,"Kp":0.11203629688397520,"VA":18.35143662569642}}]]
    TRUE "a change of one ulp in the last figures, written shorter")
row(simcheck "${u0}" [[{"figures":{"U0":11.5332787998,"Kp":0.11203629688397521,"VA":18.351436625696419}}]]
    TRUE "a change of 1e-9 less a little")
row(simulate "${u0}" [[{"figures":{"U0":11.53329032160832,"Kp":0.11203629688397521,"VA":18.351436625696419}}]]
    FALSE "a change of 1e-6")
row(simcheck "${u0}" [[{"figures":{"U0":11.5332788114,"Kp":0.11203629688397521,"VA":18.351436625696419}}]]
    FALSE "a change of 2e-9")
row(simulate "${u0}" [[{"figures":{"U0":-11.533278788329531,"Kp":0.11203629688397521,"VA":18.351436625696419}}]]
    FALSE "the other sign")
row(simulate "${u0}" [[{"figures":{"U0":1.1533278788329531e1,"Kp":0.11203629688397521,"VA":18.351436625696419}}]]
    TRUE "the same number with an exponent")
row(simulate "${u0}" [[{"figures":{"U0":115.33278788329531,"Kp":0.11203629688397521,"VA":18.351436625696419}}]]
    FALSE "ten times as much")
row(simulate "${u0}" [[{"figures":{"U0":9.9999999999,"Kp":0.11203629688397521,"VA":18.351436625696419}}]]
    FALSE "another number of another magnitude")
row(simulate [[{"x":[10.000000000000002,0,-0.0]}]] [[{"x":[9.9999999999999982,-0.0,0]}]]
    TRUE "across a power of ten, and zeros of either sign")
row(simulate [[{"x":[0]}]] [[{"x":[1e-300]}]] FALSE "0 against anything else")
row(simulate [[{"x":[12]}]] [[{"x":[12.0]}]] TRUE "an integer written as a real")
row(simulate [[{"figures":null,"error":"the run failed"}]] [[{"figures":null,"error":"the run failed."}]]
    FALSE "texts: exactly")
row(simulate [[{"ok":true,"n":1}]] [[{"ok":false,"n":1}]] FALSE "true and false")
row(simulate [[{"a":1,"b":2}]] [[{"b":2,"a":1}]] FALSE "members in another order")
row(simulate [[{"a":1,"b":2}]] [[{"a":1,"b":2,"c":3}]] FALSE "a member more")
row(simulate [[{"a":[1,2]}]] [[{"a":[1,2,3]}]] FALSE "an element more")
row(simulate [[{"a":"1"}]] [[{"a":1}]] FALSE "a text for a number")
row(simulate [[{"a":1}]] [[{"a":1]] FALSE "not JSON")
# Every other kind: byte for byte.
row(write [[{"text":"11.533278788329531"}]] [[{"text":"11.533278788329533"}]] FALSE "a write, one digit")
row(rectifier [[{"x":11.533278788329531}]] [[{"x":11.533278788329533}]] FALSE "a rectifier, one ulp")
row(rectifier [[{"x":12}]] [[{"x":12.0}]] FALSE "a rectifier, 12 for 12.0")

# A line more or less.
zelmarith_compare_answers("{\"kind\":\"simulate\"}\n" "{\"a\":1}\n" "{\"a\":1}\n{\"a\":1}\n" more)
if(NOT more STREQUAL "the number of lines")
  message(SEND_ERROR "a line more: found \"${more}\"")
  math(EXPR failures "${failures} + 1")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} comparisons wrong")
endif()
