# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Run at install time: the session bus's service file for tavolen-search,
# whose Exec names it under this install's prefix. The bus splits Exec as
# a shell would, so a path with blanks or quotes in it goes in double quotes.
set(exec "${CMAKE_INSTALL_PREFIX}/${TAVOLEN_LIBEXECDIR}/tavolen-search")
if(exec MATCHES "[ \t\"'\\\\$`]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
set(TAVOLEN_SEARCH_EXEC "${exec}")
# A folder of its own for each destination: installs into other prefixes may
# run at the same time from this build.
string(MD5 destination "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(service "${TAVOLEN_SERVICE_DIR}/${destination}/${TAVOLEN_SERVICE_NAME}")
configure_file("${TAVOLEN_SERVICE_IN}" "${service}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TAVOLEN_DATADIR}/dbus-1/services" TYPE FILE
     FILES "${service}")
