# Sourced by scripts/package-windows and scripts/check-windows-package: wraps a staged install
# folder into an installer.
#   make_installer STAGE VERSION BUILD SETUP   writes the file lists beside SETUP and makes SETUP
#                                              with makensis, for BUILD's build.nsh

make_installer() {
  local stage=$1 version=$2 build=$3 setup=$4
  local lists=${setup%.exe}-lists
  rm -rf "$lists"
  mkdir -p "$lists"
  (
    cd "$stage"
    find . -mindepth 1 -type d | sort | sed 's|^\./||' | while IFS= read -r dir; do
      printf 'CreateDirectory "$INSTDIR\\%s"\n' "${dir//\//\\}"
    done
    find . -type f | sort | sed 's|^\./||' | while IFS= read -r file; do
      dir=$(dirname "$file")
      [ "$dir" = . ] && dir= || dir=\\${dir//\//\\}
      printf 'SetOutPath "$INSTDIR%s"\nFile "%s/%s"\n' "$dir" "$stage" "$file"
      case $file in data/*) printf 'SetFileAttributes "$INSTDIR\\%s" READONLY\n' "${file//\//\\}" ;; esac
    done
    echo 'SetOutPath "$INSTDIR"'
  ) >"$lists/install.nsh"
  (
    cd "$stage"
    find . -type f | sort | sed 's|^\./||' | while IFS= read -r file; do
      printf 'SetFileAttributes "$INSTDIR\\%s" NORMAL\nDelete "$INSTDIR\\%s"\n' "${file//\//\\}" "${file//\//\\}"
    done
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||' | while IFS= read -r dir; do
      printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}"
    done
  ) >"$lists/uninstall.nsh"
  # The script and the lists are UTF-8 whatever the build machine's locale says.
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$lists" \
           -DFROM_BUILD="$build/packaging/windows/build.nsh" -DOUTFILE="$setup" \
           -DSIZE_KB="$(du -sk "$stage" | cut -f1)" "$root/packaging/windows/talvenka.nsi" >&2
}
