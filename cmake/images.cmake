# Images: tools/imagegen draws every picture named in tools/imagegen/images.txt
# at build time and writes a resource file for them, so ":/images/images/<name>"
# resolves in the program and in every test. The compiled resource goes into
# each executable as an object file: inside the static library its
# registration would be dropped by the linker as unreferenced.
add_executable(imagegen ${CMAKE_SOURCE_DIR}/tools/imagegen/imagegen.cpp)
target_link_libraries(imagegen PRIVATE vantor_options Qt5::Gui)
set_target_properties(imagegen PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

set(VANTOR_IMAGE_LIST ${CMAKE_SOURCE_DIR}/tools/imagegen/images.txt)
set(VANTOR_IMAGES_DIR ${CMAKE_BINARY_DIR}/generated/images)
add_custom_command(OUTPUT ${VANTOR_IMAGES_DIR}/images.qrc
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VANTOR_IMAGES_DIR}/images
    COMMAND imagegen ${VANTOR_IMAGE_LIST} ${VANTOR_IMAGES_DIR}
    DEPENDS imagegen ${VANTOR_IMAGE_LIST}
    COMMENT "Drawing the program's images"
    VERBATIM)
add_custom_command(OUTPUT ${VANTOR_IMAGES_DIR}/qrc_images.cpp
    COMMAND Qt5::rcc --name vantor_images ${VANTOR_IMAGES_DIR}/images.qrc -o ${VANTOR_IMAGES_DIR}/qrc_images.cpp
    DEPENDS ${VANTOR_IMAGES_DIR}/images.qrc
    COMMENT "Compiling the image resources"
    VERBATIM)
add_library(vantor_images OBJECT ${VANTOR_IMAGES_DIR}/qrc_images.cpp)
set_target_properties(vantor_images PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
target_sources(vantor INTERFACE $<TARGET_OBJECTS:vantor_images>)
