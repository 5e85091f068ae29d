# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Run by cpack on the staged files before it packs them: the compilers'
# .comment notes go too, as Debian's own stripping removes them.
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*" "${CPACK_TEMPORARY_DIRECTORY}/usr/libexec/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_TAVOLEN_STRIP}" --remove-section=.comment "${program}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip --remove-section=.comment ${program}: ${rc}")
  endif()
endforeach()
