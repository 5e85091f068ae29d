# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The same sources give the same binaries wherever they are built: no path
# of the checkout or the build folder goes into them (__FILE__, debug
# information). The build folder comes last so that it wins where it lies
# inside the checkout. The resource compiler takes its file dates from
# SOURCE_DATE_EPOCH when that is set, as Debian's builds set it.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
# moc includes each header by its path from an include folder ("ui/frmmain.h"),
# not by one from the build folder, whose depth varies.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
