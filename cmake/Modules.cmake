# FABLEWICK_SKIP_MODULES: modules left out of this build tree (a developer's
# partial build while another module is being written).
set(FABLEWICK_SKIP_MODULES "" CACHE STRING "Modules to leave out of the build")
option(FABLEWICK_UNITY_BUILD "Compile the sources of each library in a few combined units" ON)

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
# Every test program links all the libraries: lld does that in a fraction of
# the default linker's time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld FABLEWICK_HAVE_LLD)
if(FABLEWICK_HAVE_LLD)
  target_link_options(fw_options INTERFACE -fuse-ld=lld)
endif()
target_compile_definitions(fw_options INTERFACE QT_NO_KEYWORDS)
# Only the file that finds the resources knows the source tree's path, so the
# other objects do not depend on where the tree was checked out.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/shell/Resources.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS FABLEWICK_SOURCE_RESOURCE_DIR="${PROJECT_SOURCE_DIR}/resources")

# fablewick_unity(target): the target's sources compiled in combined units of
# at most a dozen, of even sizes, so the Qt headers are parsed and their
# templates instantiated once per unit instead of once per source (most of a
# source's compile time). Names in the anonymous namespaces of one target's
# sources must therefore differ.
function(fablewick_unity target)
  if(NOT FABLEWICK_UNITY_BUILD)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  list(FILTER _sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH _sources _count)
  math(EXPR _units "(${_count} + 11) / 12")
  if(_units GREATER 0)
    math(EXPR _batch "(${_count} + ${_units} - 1) / ${_units}")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${_batch})
  endif()
endfunction()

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
  fablewick_unity(fw_${name})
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
  fablewick_unity(${name})
endfunction()
