# FABLEWICK_SKIP_MODULES: modules left out of this build tree (a developer's
# partial build while another module is being written).
set(FABLEWICK_SKIP_MODULES "" CACHE STRING "Modules to leave out of the build")

# Shared compile settings for every target of the project.
add_library(fw_options INTERFACE)
target_compile_options(fw_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                       -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual)
if(FABLEWICK_WERROR)
  target_compile_options(fw_options INTERFACE -Werror)
endif()
if(FABLEWICK_SANITIZE)
  target_compile_options(fw_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(fw_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(fw_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(fw_options INTERFACE QT_NO_KEYWORDS)
# Only the file that finds the resources knows the source tree's path, so the
# other objects do not depend on where the tree was checked out.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/shell/Resources.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS FABLEWICK_SOURCE_RESOURCE_DIR="${PROJECT_SOURCE_DIR}/resources")

function(fablewick_sources out dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# fablewick_module(name DEPS ...): static library fw_<name> from src/<name>/.
# A module without .cpp files yet, or named in FABLEWICK_SKIP_MODULES, is left
# out, and so are dependencies on it; a dependency on an fw_ name that was never
# declared before (a misspelling, or the wrong order) stops the configuration.
function(fablewick_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY FABLEWICK_DECLARED_MODULES fw_${name})
  set(_deps)
  get_property(_declared GLOBAL PROPERTY FABLEWICK_DECLARED_MODULES)
  foreach(d IN LISTS M_DEPS)
    if(TARGET ${d} OR NOT d MATCHES "^fw_")
      list(APPEND _deps ${d})
    elseif(NOT d IN_LIST _declared OR d STREQUAL "fw_${name}")
      message(FATAL_ERROR "Module ${name} depends on ${d}, which no fablewick_module() "
                          "before it declares")
    endif()
  endforeach()
  if(name IN_LIST FABLEWICK_SKIP_MODULES)
    return()
  endif()
  fablewick_sources(_src ${PROJECT_SOURCE_DIR}/src/${name})
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(NOT _src)
    return()
  endif()
  fablewick_sources(_all ${PROJECT_SOURCE_DIR}/src/${name})
  add_library(fw_${name} STATIC ${_all})
  target_link_libraries(fw_${name} PUBLIC fw_options ${_deps})
  set_property(GLOBAL APPEND PROPERTY FABLEWICK_MODULES fw_${name})
endfunction()

# fablewick_executable(folder name): a program from src/<folder>/, linked
# against every module built so far.
function(fablewick_executable folder name)
  fablewick_sources(_src ${PROJECT_SOURCE_DIR}/src/${folder})
  if(NOT _src)
    return()
  endif()
  get_property(_mods GLOBAL PROPERTY FABLEWICK_MODULES)
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE fw_options ${_mods} Qt6::Widgets)
endfunction()
