# The Debian package hmi-editor, made by `cpack -G DEB` (tools/package.sh)
# from the install rules of this project. Its dependencies on shared
# libraries come from dpkg-shlibdeps; Debian's own triggers (desktop-file-utils,
# shared-mime-info, hicolor-icon-theme, man-db) refresh the menu, MIME, icon
# and manual page caches, so the package needs no maintainer scripts.
set(HMI_PACKAGE_MAINTAINER "HMI Screen Editor maintainers <maintainers@hmieditor.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hmi-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${HMI_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen editor for text-display operator panels")
set(CPACK_PACKAGE_DESCRIPTION
    "Draws the screens of the small monochrome 192 x 64-dot LCD operator panels
with eight keys that sit beside a PLC: static and dynamic texts, lamps,
registers, function keys and bar graphs. Saves them as .hmi project files and
downloads them to the panel over a serial port.
.
Includes hmitool, a command-line companion that builds, checks, renders,
simulates and downloads project files, and the dot-matrix font files the
project files are made with.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders 0755 whatever the umask of the machine that builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese user interface and the preview's texts need a CJK font, and
# Qt's own buttons and file dialogs their Chinese translation.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-zenhei | fonts-noto-cjk, qt6-translations-l10n")
# Native windows in a Wayland session (without it Qt falls back to XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
