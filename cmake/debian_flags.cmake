# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Debian's hardening flags (stack protector, _FORTIFY_SOURCE, relro, bind-now)
# from dpkg-buildflags, for every build, so the binaries the tests run are
# the ones the package ships. The build type keeps choosing -O and -g; the
# fortified functions need optimisation, so Debug builds go without them.
option(TAVOLEN_DEBIAN_FLAGS "Build with the hardening flags of dpkg-buildflags" ON)
find_program(TAVOLEN_DPKG_BUILDFLAGS dpkg-buildflags)
if(TAVOLEN_DEBIAN_FLAGS AND TAVOLEN_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${TAVOLEN_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      continue()
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag IN LISTS flags)
      if(flag MATCHES "^-O|^-g")
        continue()
      elseif(flag MATCHES "^-D_FORTIFY_SOURCE")
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
      elseif(kind STREQUAL "LDFLAGS")
        add_link_options(${flag})
      else()
        add_compile_options(${flag})
      endif()
    endforeach()
  endforeach()
endif()
