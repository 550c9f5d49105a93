# cmake -DMODULES_CMAKE=<cmake/Modules.cmake> -DWORK=<empty folder> -P ModuleDependencies.cmake
#
# The module helper drops a dependency on a module that is left out of the
# build tree or not written yet, and stops on one it does not know.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/base/Base.cpp "int base() { return 1; }\n")
file(WRITE ${WORK}/src/skipped/Skipped.cpp "int skipped() { return 2; }\n")
file(WRITE ${WORK}/src/unwritten/Unwritten.h "#pragma once\n")
file(WRITE ${WORK}/src/top/Top.cpp "int top() { return 3; }\n")
file(WRITE ${WORK}/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(ModuleFixture LANGUAGES CXX)
include(${MODULES_CMAKE})
fablewick_module(base)
fablewick_module(skipped DEPS fw_base)
fablewick_module(unwritten DEPS fw_base)
string(REPLACE \",\" \";\" _top_deps \"\${TOP_DEPS}\")
fablewick_module(top DEPS \${_top_deps})
fablewick_module(later)
get_target_property(_links fw_top LINK_LIBRARIES)
message(STATUS \"fw_top links: \${_links}\")
")

# The top module's dependencies (comma-separated), the exit status of the
# configuration with them and a text it must print.
function(expect deps status expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${WORK} -B ${WORK}/build -DTOP_DEPS=${deps} -DFABLEWICK_SKIP_MODULES=skipped
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE result)
  string(FIND "${out}" "${expected}" found)
  if(found EQUAL -1 OR NOT result EQUAL status)
    message(FATAL_ERROR "With DEPS ${deps}, expected \"${expected}\" (exit ${result}):\n${out}")
  endif()
endfunction()

expect("fw_base,fw_skipped,fw_unwritten,m" 0 "fw_top links: fw_options;fw_base;m")
expect("fw_base,fw_bsae" 1 "depends on fw_bsae,")
expect("fw_later" 1 "depends on fw_later,")
expect("fw_top" 1 "depends on fw_top,")
file(REMOVE_RECURSE ${WORK})
