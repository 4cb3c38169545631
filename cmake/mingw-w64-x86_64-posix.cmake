# The same cross build with MinGW-w64's posix thread model
# (g++-mingw-w64-x86-64-posix): Qt needs std::thread and std::mutex, which
# GCC 12's win32 model lacks. Qt for Windows is built with it
# (scripts/windows-qt.sh) and so are the programs (cmake --preset windows).
#
# OHM_QT_WINDOWS, when set, is the folder that Qt for Windows is installed in:
# it is searched like the MinGW root, with the host's Qt 6.4 tools (moc, rcc,
# lrelease) from /usr.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(CMAKE_C_COMPILER ${MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_PREFIX}-g++-posix)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES OHM_QT_WINDOWS)
if(OHM_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${OHM_QT_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${OHM_QT_WINDOWS})
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
