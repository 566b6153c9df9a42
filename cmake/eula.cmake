# The licence agreement documents: tools/eulapdf typesets each language's
# agreement text (src/resources/Eula*.txt) as a PDF into the inner bundle's
# Resources folder, beside the text, where the about box opens it.
add_executable(eulapdf ${CMAKE_SOURCE_DIR}/tools/eulapdf/eulapdf.cpp)
target_link_libraries(eulapdf PRIVATE vantor_options Qt5::Gui)
set_target_properties(eulapdf PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

file(GLOB VANTOR_EULA_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/resources/Eula*.txt)
set(VANTOR_EULA_PDFS)
foreach(source ${VANTOR_EULA_TEXTS})
    get_filename_component(base ${source} NAME_WE)
    set(target ${VANTOR_INNER_RESOURCES_DIR}/${base}.pdf)
    add_custom_command(OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTOR_INNER_RESOURCES_DIR}
        COMMAND eulapdf ${source} ${target}
        DEPENDS eulapdf ${source}
        COMMENT "Typesetting ${base}.pdf"
        VERBATIM)
    list(APPEND VANTOR_EULA_PDFS ${target})
endforeach()
add_custom_target(vantor_eula_documents ALL DEPENDS ${VANTOR_EULA_PDFS})
add_dependencies(vantor vantor_eula_documents)
