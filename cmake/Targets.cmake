# What every target of the project has in common.

option(TALLYO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers)
# Shadowed locals, in each compiler's words. Clang has no warning for locals alone: its -Wshadow
# takes in fields and globals too, which nothing here shadows, and leaves out those of a lambda.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>"
                    "$<$<CXX_COMPILER_ID:AppleClang,Clang>:-Wshadow;-Wshadow-uncaptured-local>")
add_compile_definitions(QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(TALLYO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# tallyo_library(<name> SOURCES <file>... [LINKS <target>...])
#
# One layer of the application, known to the others as tallyo::<name>.
function(tallyo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_library(tallyo_${name} STATIC ${arg_SOURCES})
    add_library(tallyo::${name} ALIAS tallyo_${name})
    set_target_properties(tallyo_${name} PROPERTIES AUTOMOC ON)
    target_include_directories(tallyo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tallyo_${name} PUBLIC ${arg_LINKS})
endfunction()

# tallyo_test(<name> [LABEL <label>] SOURCES <file>... LINKS <target>...)
#
# The GoogleTest program <name>_tests. The label is "core" unless the tests need a screen.
function(tallyo_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;LINKS")
    if(NOT arg_LABEL)
        set(arg_LABEL core)
    endif()
    add_executable(${name}_tests ${arg_SOURCES})
    set_target_properties(${name}_tests PROPERTIES AUTOMOC ON)
    target_link_libraries(${name}_tests PRIVATE ${arg_LINKS})
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         TEST_PREFIX ${name}. PROPERTIES LABELS ${arg_LABEL} TIMEOUT 900)
endfunction()
