# The Windows cross build of the whole project: the MinGW-w64 toolchain and,
# where tools/build-qt-windows.sh has built it, Qt for Windows, found like
# the MinGW libraries, with its tools (moc, uic, rcc) taken from the host's
# Qt. Qt itself is built with the plain toolchain file.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
if(DEFINED ENV{XDG_CACHE_HOME})
    set(ZEMBRIT_QT_WINDOWS_DEFAULT "$ENV{XDG_CACHE_HOME}/zembrit-editor/qt-windows")
else()
    set(ZEMBRIT_QT_WINDOWS_DEFAULT "$ENV{HOME}/.cache/zembrit-editor/qt-windows")
endif()
set(ZEMBRIT_QT_WINDOWS "${ZEMBRIT_QT_WINDOWS_DEFAULT}" CACHE PATH "Qt for Windows, as tools/build-qt-windows.sh installs it")
if(EXISTS "${ZEMBRIT_QT_WINDOWS}/lib/cmake/Qt6/Qt6Config.cmake")
    get_filename_component(zembrit_qt_windows_real "${ZEMBRIT_QT_WINDOWS}" REALPATH)
    # A Qt rebuilt with other options lands in another folder: forget where
    # the last configure found the old one.
    get_cmake_property(zembrit_cached CACHE_VARIABLES)
    foreach(variable IN LISTS zembrit_cached)
        if(variable MATCHES "^Qt6.*_DIR$" AND NOT "${${variable}}" MATCHES "^${zembrit_qt_windows_real}/")
            unset(${variable} CACHE)
        endif()
    endforeach()
    list(APPEND CMAKE_FIND_ROOT_PATH "${zembrit_qt_windows_real}")
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
