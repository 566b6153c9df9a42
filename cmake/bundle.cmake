# The inner bundle's Resources folder: the default files start-up copies into
# the data folder, and the agreement texts per language.
file(GLOB VANTOR_BUNDLE_FILES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/resources/*.png
    ${CMAKE_SOURCE_DIR}/src/resources/*.plist
    ${CMAKE_SOURCE_DIR}/src/resources/Eula*.txt)
set(VANTOR_BUNDLE_OUTPUTS)
foreach(source ${VANTOR_BUNDLE_FILES})
    get_filename_component(name ${source} NAME)
    set(target ${VANTOR_INNER_RESOURCES_DIR}/${name})
    add_custom_command(OUTPUT ${target}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${target}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND VANTOR_BUNDLE_OUTPUTS ${target})
endforeach()
add_custom_target(vantor_bundle_resources ALL DEPENDS ${VANTOR_BUNDLE_OUTPUTS})
add_dependencies(vantor vantor_bundle_resources)
