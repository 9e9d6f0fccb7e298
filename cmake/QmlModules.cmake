# tallyo_qml_module(<name> URI <uri> SOURCES <file>... [IMPORTS <uri>...] [LINKS <target>...])
#
# One layer of the screens, known to the others as tallyo::<name> and to QML by its URI. C++ and
# QML files stand together in SOURCES. The target all_qmllint checks every such layer.
function(tallyo_qml_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "SOURCES;IMPORTS;LINKS")
    set(target tallyo_${name})

    set(qml_files ${arg_SOURCES})
    list(FILTER qml_files INCLUDE REGEX "\\.qml$")
    list(FILTER arg_SOURCES EXCLUDE REGEX "\\.qml$")
    tallyo_library(${name} SOURCES ${arg_SOURCES} LINKS Qt6::Quick ${arg_LINKS})

    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS arg_SOURCES)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    # Skins only lay out and bind, so translating them to C++ would gain nothing over byte code.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

    string(REPLACE . / module_path ${arg_URI})
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${module_path}
        IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${arg_IMPORTS}
        QML_FILES ${qml_files}
    )

    # Whoever links the layer gets the plugin through which QML finds it.
    target_link_libraries(${target} INTERFACE ${target}plugin)
endfunction()
