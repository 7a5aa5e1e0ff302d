# One Debian package with both programs: `cpack -G DEB` in the build folder. The run-time
# libraries come from dpkg-shlibdeps (Qt 6 with their versions); the German Qt texts are a package
# of their own that no library pulls in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pipalon-fragolo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pipalon und Fragolo <pipalon-fragolo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Druckverlustrechner Pipalon und Frage-Antwort-Trainer Fragolo")
set(CPACK_PACKAGE_DESCRIPTION
    "Pipalon berechnet den Druckverlust von Flüssigkeiten und Gasen in Rohrleitungen,\n\
Element für Element, mit Stoffdaten und Hilfsrechnern. Fragolo fragt\n\
Frage-Antwort-Bibliotheken ab, zählt richtige und falsche Antworten und zeigt\n\
die Lösung.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The trainer loads the SQLite driver of Qt SQL as a plugin, which no shared-library check sees.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6sql6-sqlite")
# The menus, file types and icons are refreshed by these packages' triggers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, shared-mime-info, hicolor-icon-theme")
include(CPack)
