find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Multimedia MultimediaWidgets
             Network Svg SvgWidgets UiTools Test DBus)
find_package(Qt6Keychain REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET
                  libavcodec libavformat libavutil libswscale libswresample)
if(FABLEWICK_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(FABLEWICK_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
