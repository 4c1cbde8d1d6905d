# Writes unicode/unicode_tables.h from the Unicode Character Database: the zero of every run
# of decimal digits (general category Nd), the White_Space characters beyond ASCII, and the
# printable characters.
#   cmake -D UNICODE_DATA=/usr/share/unicode -D OUTPUT=unicode/unicode_tables.h \
#         -P cmake/unicode_tables.cmake
# UNICODE_DATA holds UnicodeData.txt and PropList.txt (Debian's unicode-data package).
cmake_minimum_required(VERSION 3.25)

foreach(setting UNICODE_DATA OUTPUT)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "${setting} is not set: see how to run this script at its top")
  endif()
endforeach()

# The lines of a data file, its fields separated by | in place of ; (which CMake's lists take),
# not by a comma, which names hold ("<CJK Ideograph, First>").
function(read_data_lines file out)
  file(READ "${UNICODE_DATA}/${file}" text)
  string(REPLACE ";" "|" text "${text}")
  string(REGEX MATCHALL "[^\n]+" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(hex code out)
  math(EXPR value "0x${code}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

function(format_hex value out)
  math(EXPR text "${value}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${text}" 2 -1 digits)
  string(TOUPPER "${digits}" digits)
  string(LENGTH "${digits}" length)
  while(length LESS 4)
    string(PREPEND digits "0")
    math(EXPR length "${length} + 1")
  endwhile()
  set(${out} "0x${digits}" PARENT_SCOPE)
endfunction()

# Rows of a C++ initialiser, a few values to a line.
function(rows values per_line out)
  set(text "")
  set(count 0)
  foreach(value IN LISTS values)
    if(count EQUAL 0)
      string(APPEND text "   ")
    endif()
    string(APPEND text " ${value},")
    math(EXPR count "(${count} + 1) % ${per_line}")
    if(count EQUAL 0)
      string(APPEND text "\n")
    endif()
  endforeach()
  if(NOT count EQUAL 0)
    string(APPEND text "\n")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The version, from PropList's first line: "# PropList-15.0.0.txt".
file(STRINGS "${UNICODE_DATA}/PropList.txt" first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "PropList-([0-9]+\\.[0-9]+\\.[0-9]+)\\.txt")
  message(FATAL_ERROR "PropList.txt does not name its version on its first line")
endif()
set(version ${CMAKE_MATCH_1})

# Decimal digits: fields 0 (code), 2 (general category) and 6 (decimal value) of UnicodeData.
# Printable: every assigned character but controls, format characters, surrogates, private use
# and separators (the categories Cc, Cf, Cs, Co, Zl, Zp and Zs), as ranges first to last; a
# block listed as its First and Last lines counts whole.
read_data_lines(UnicodeData.txt characters)
set(printable "")
set(printable_first -1)
set(printable_last -2)
set(range_opened "")  # the category of a block whose First line came, until its Last line
function(close_printable_range)
  if(printable_first GREATER_EQUAL 0)
    format_hex(${printable_first} first_text)
    format_hex(${printable_last} last_text)
    list(APPEND printable "{${first_text}, ${last_text}}")
    set(printable "${printable}" PARENT_SCOPE)
  endif()
endfunction()
set(digit_zeros "")
set(decimal_count 0)
set(nd_count 0)
set(expected 10)  # the digit that comes next in its run: none before the first zero
foreach(line IN LISTS characters)
  if(NOT line MATCHES "^([0-9A-F]+)\\|([^|]*)\\|([^|]*)\\|[^|]*\\|[^|]*\\|[^|]*\\|([^|]*)\\|")
    message(FATAL_ERROR "UnicodeData.txt: a line out of form: ${line}")
  endif()
  set(code ${CMAKE_MATCH_1})
  set(name "${CMAKE_MATCH_2}")
  set(category ${CMAKE_MATCH_3})
  set(decimal "${CMAKE_MATCH_4}")
  if(category STREQUAL "Nd")
    math(EXPR nd_count "${nd_count} + 1")
  endif()
  hex(${code} value)
  set(block_end FALSE)
  if(name MATCHES "Last>$")
    if(NOT range_opened STREQUAL category)
      message(FATAL_ERROR "U+${code} ends a block that no First line of its category began")
    endif()
    set(range_opened "")
    set(block_end TRUE)
  elseif(NOT range_opened STREQUAL "")
    message(FATAL_ERROR "U+${code} stands inside a block whose Last line has not come")
  elseif(name MATCHES "First>$")
    set(range_opened ${category})
  endif()
  if(NOT category MATCHES "^(Cc|Cf|Cs|Co|Zl|Zp|Zs)$")
    math(EXPR next "${printable_last} + 1")
    if(NOT value EQUAL next AND NOT block_end)  # a block's Last line goes on from its First
      close_printable_range()
      set(printable_first ${value})
    endif()
    set(printable_last ${value})
  endif()
  if(decimal STREQUAL "")
    continue()
  endif()
  math(EXPR decimal_count "${decimal_count} + 1")
  # Nd is exactly the characters with a decimal value, each listed alone (no First/Last range).
  if(NOT category STREQUAL "Nd" OR name MATCHES "First>|Last>")
    message(FATAL_ERROR "U+${code} has a decimal value but is not a single Nd character")
  endif()
  # Runs of ten: a 0 opens a run, and 1 to 9 follow it in order.
  if(decimal EQUAL 0)
    if(NOT expected EQUAL 10)
      message(FATAL_ERROR "the run of digits before U+${code} is not ten long")
    endif()
    set(zero ${value})
    set(expected 1)
    format_hex(${value} zero_text)
    list(APPEND digit_zeros ${zero_text})
  else()
    if(NOT decimal EQUAL expected)
      message(FATAL_ERROR "U+${code}, digit ${decimal}, is out of its run of ten")
    endif()
    math(EXPR place "${zero} + ${decimal}")
    if(NOT value EQUAL place)
      message(FATAL_ERROR "U+${code}, digit ${decimal}, does not stand at its zero plus ${decimal}")
    endif()
    math(EXPR expected "${expected} + 1")
  endif()
endforeach()
if(NOT expected EQUAL 10)
  message(FATAL_ERROR "the last run is not ten long")
endif()
close_printable_range()
list(LENGTH printable printable_count)
if(NOT nd_count EQUAL decimal_count)
  message(FATAL_ERROR "some Nd character has no decimal value")
endif()
list(LENGTH digit_zeros run_count)

# White space: code or code..code, then the property, in PropList.
read_data_lines(PropList.txt properties)
set(white_space "")
set(ascii_white_space "")
foreach(line IN LISTS properties)
  if(NOT line MATCHES "^([0-9A-F]+)(\\.\\.([0-9A-F]+))? *\\| *White_Space *(#|$)")
    continue()
  endif()
  hex(${CMAKE_MATCH_1} first)
  set(last ${first})
  if(CMAKE_MATCH_3)
    hex(${CMAKE_MATCH_3} last)
  endif()
  if(last GREATER_EQUAL 65536)
    message(FATAL_ERROR "White_Space at or above U+10000: the table's type is too narrow")
  endif()
  if(first LESS 128)
    list(APPEND ascii_white_space "${first}..${last}")
    continue()
  endif()
  format_hex(${first} first_text)
  format_hex(${last} last_text)
  list(APPEND white_space "{${first_text}, ${last_text}}")
endforeach()
# The grammar's own ASCII white space: \t \n \v \f \r and the space.
if(NOT ascii_white_space STREQUAL "9..13;32..32")
  message(FATAL_ERROR "ASCII White_Space is no longer tab to carriage return and space")
endif()
list(LENGTH white_space range_count)

rows("${digit_zeros}" 8 zero_rows)
rows("${white_space}" 4 space_rows)
rows("${printable}" 4 printable_rows)
file(WRITE "${OUTPUT}" "\
// Generated by cmake/unicode_tables.cmake from the Unicode Character Database ${version}: do
// not edit. CONTRIBUTING.md says how to move to a new version.
#pragma once

#include <array>
#include <string_view>

namespace bmi::unicode {

inline constexpr std::string_view version = \"${version}\";

// The zero of every run of ten decimal digits (general category Nd), ascending. Each run holds
// the digits 0 to 9 in order.
// clang-format off
inline constexpr std::array<char32_t, ${run_count}> digit_zeros{
${zero_rows}};
// clang-format on

// The characters beyond ASCII with the White_Space property, as ranges first to last, ascending.
// clang-format off
inline constexpr std::array<std::array<char16_t, 2>, ${range_count}> white_space_ranges{{
${space_rows}}};
// clang-format on

// The printable characters: every assigned character but those of the general categories Cc,
// Cf, Cs, Co, Zl, Zp and Zs, as ranges first to last, ascending.
// clang-format off
inline constexpr std::array<std::array<char32_t, 2>, ${printable_count}> printable_ranges{{
${printable_rows}}};
// clang-format on

}  // namespace bmi::unicode
")
message(STATUS "Unicode ${version}: ${run_count} runs of digits, ${range_count} white-space ranges, \
${printable_count} printable ranges")
