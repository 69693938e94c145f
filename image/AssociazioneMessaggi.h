#pragma once

// The two bytes that tell the unit which messages go to each of the eight phone numbers. A bit
// is 1 when its box is unticked and 0 when it is ticked, from bit 7 down.

#include "DatiProgrammazione.h"

namespace image {

// Association byte 1 (chkF1 to chkF4, chkS1 to chkS4) and 2 (chkS5 to chkS8, chkSB, chkSL and
// two bits always 1) of phone number i, 0 to 7.
unsigned char AssociazioneMessaggi1(const editor::DatiProgrammazione& dati, int i);
unsigned char AssociazioneMessaggi2(const editor::DatiProgrammazione& dati, int i);

// Sets every box of phone number i from association byte 1 or 2, through the record's setters.
// The two lowest bits of byte 2 belong to no box and are not looked at.
void AggiornaAssociazioneMessaggi1(editor::DatiProgrammazione& dati, int i, unsigned char car);
void AggiornaAssociazioneMessaggi2(editor::DatiProgrammazione& dati, int i, unsigned char car);

} // namespace image
