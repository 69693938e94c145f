# Sourced by scripts/screenshots.sh and scripts/windows/screenshots.sh: every window that must be
# pictured, the names of their PNG files; a new window joins this list once it exists.
attese=(Form1_pagina0 Form1_pagina1 Form1_pagina2 Form1_pagina3 Form1_pagina4 Form1_pagina5
  Form1_pagina6 DialogoFile Configurazione CodiciEvento statoFrm Informazioni frmTest
  FinestraConfronto Impianti Scheda)
for piccolo in Piccolo Piccolo150; do
  for p in 0 1 2 3 4 5 6; do attese+=("${piccolo}_pagina$p"); done
  attese+=("${piccolo}_ripristinata" "${piccolo}_Impianti" "${piccolo}_Scheda")
done
for largo in Largo125 Largo150; do attese+=("${largo}_Impianti" "${largo}_Scheda"); done
# The Windows installer's pages, in their order (scripts/windows/screenshots.sh only).
attese_installatore=(Installatore_benvenuto Installatore_licenza Installatore_avvisi
  Installatore_utenti Installatore_collegamenti Installatore_cartella Installatore_menu
  Installatore_installazione Installatore_fine)

# controlla_attese FOLDER: tells each picture missing from FOLDER; false when one is.
controlla_attese() {
  local nome esito=0
  for nome in "${attese[@]}"; do
    if [ ! -s "$1/$nome.png" ]; then
      echo "screenshots: $nome missing" >&2
      esito=1
    fi
  done
  return "$esito"
}
