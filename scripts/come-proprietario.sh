# Sourced by the set-up scripts. Root in a user's checkout (sudo for the packages) builds as the
# checkout's owner, so that no folder of root's is left where the user works: the array
# come_proprietario prefixes the commands that build and run.
come_proprietario=()
if [ "$(id -u)" -eq 0 ] && [ "$(stat -c %u .)" -ne 0 ]; then
  proprietario=$(stat -c %U .)
  come_proprietario=(runuser -u "$proprietario" --)
  # What an earlier run as root built goes back to the owner.
  cartella=${BUILD_DIR:-build}
  if [ -d "$cartella" ] && [ "$(stat -c %u "$cartella")" -eq 0 ]; then
    chown -R "$proprietario": "$cartella"
  fi
fi
