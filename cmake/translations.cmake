# Translations: every catalogue in translations/ is compiled with lrelease into
# the inner bundle's Resources/Translation/<XX>/LANG_XX.qm, and Qt's own
# catalogue for the language is copied beside it. Qt's qt_xx.qm only lists
# the module catalogues it is made of, so those are copied too; Dutch is
# looked up as "qt_du", so Debian's qt_nl is installed under that name.
set(VANTOR_LANGUAGES EN DE FR IT ES JA DU)
set(VANTOR_QT_TRANSLATIONS_DIR /usr/share/qt5/translations)
set(VANTOR_TRANSLATION_OUTPUTS)

foreach(lang ${VANTOR_LANGUAGES})
    set(ts ${CMAKE_SOURCE_DIR}/translations/LANG_${lang}.ts)
    set(out_dir ${VANTOR_INNER_RESOURCES_DIR}/Translation/${lang})
    set(qm ${out_dir}/LANG_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
        COMMAND Qt5::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling translation LANG_${lang}"
        VERBATIM)
    list(APPEND VANTOR_TRANSLATION_OUTPUTS ${qm})

    if(NOT lang STREQUAL "EN")
        string(TOLOWER ${lang} own)
        set(system ${own})
        if(lang STREQUAL "DU")
            set(system nl)
        endif()
        set(qt_out ${out_dir}/qt_${own}.qm)
        set(copy_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
            COMMAND ${CMAKE_COMMAND} -E copy ${VANTOR_QT_TRANSLATIONS_DIR}/qt_${system}.qm ${qt_out})
        set(copy_depends ${VANTOR_QT_TRANSLATIONS_DIR}/qt_${system}.qm)
        foreach(module qtbase qtscript qtmultimedia qtxmlpatterns)
            set(src ${VANTOR_QT_TRANSLATIONS_DIR}/${module}_${system}.qm)
            if(EXISTS ${src})
                list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out_dir}/)
                list(APPEND copy_depends ${src})
            endif()
        endforeach()
        add_custom_command(OUTPUT ${qt_out} ${copy_commands} DEPENDS ${copy_depends}
            COMMENT "Copying Qt's catalogue for ${lang}" VERBATIM)
        list(APPEND VANTOR_TRANSLATION_OUTPUTS ${qt_out})
    endif()
endforeach()

add_custom_target(vantor_translations ALL DEPENDS ${VANTOR_TRANSLATION_OUTPUTS})
# Tests load the compiled catalogues, so anything linking the library waits for them.
add_dependencies(vantor vantor_translations)
