# `cpack -G DEB` in a build folder makes nuvrek_<version>_amd64.deb, with the
# dependencies worked out from the installed binaries by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME nuvrek)
set(CPACK_PACKAGE_VENDOR "The Nuvrek developers")
set(CPACK_PACKAGE_CONTACT "The Nuvrek developers <nuvrek@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Numerical study of an Arabic verse text")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
