# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# tavolen_optional_part(OPTION PACKAGE WHAT AUTO_ALLOWED RESULT): RESULT is
# whether the part is built. OFF looks for nothing; ON requires PACKAGE;
# AUTO builds the part when AUTO_ALLOWED holds and PACKAGE is found, and
# says so either way, so a build without tests is never a surprise.
function(tavolen_optional_part option package what auto_allowed result)
  set(mode ${${option}})
  string(TOUPPER "${mode}" mode)
  if(mode STREQUAL "AUTO")
    set(built FALSE)
    if(auto_allowed)
      find_package(${package} QUIET)
      if(${package}_FOUND)
        set(built TRUE)
      endif()
    endif()
    if(built)
      message(STATUS "${option}=AUTO: on (${what} found)")
    elseif(auto_allowed)
      message(STATUS "${option}=AUTO: off, ${what} is missing (./scripts/install-deps --tests)")
    else()
      message(STATUS "${option}=AUTO: off, as the tests are")
    endif()
  elseif(mode)
    find_package(${package} REQUIRED)
    set(built TRUE)
  else()
    set(built FALSE)
  endif()
  set(${result} ${built} PARENT_SCOPE)
endfunction()
