#pragma once

#include "core/returns/ReturnSaveRules.h"
#include "withholding/returns/LineEntryReturnMembers.h"

// The pieces the returns with typed lines (PND1, PND1K, PND2, PND2K) have
// in common; each return lists those it takes, in its own order.
namespace lineentry {

// The signer's name is given.
returns::SaveRule signerRule();
// An additional filing has its number, a whole one.
returns::SaveRule filingNumberRule();
// The surcharge is an amount, zero or more.
returns::SaveRule surchargeRule();

// The filing type: (1) normal or (2) additional, which takes its number;
// picking the normal filing empties the number.
OptionPair filingTypeOption(const QString& frame, Place normal, Place additional);
// Where the tax is filed: on the paper form (`caption`) or on computer
// media; picking the paper empties the media's quantity and receipt.
OptionPair paperOption(const QString& frame, const QString& caption, Place paper, Place media);
// The filing type on its frame, and the paper or media on `picture` over the
// media's frame, as the monthly form's header lays them.
OptionPair filingTypeOption();
OptionPair paperOption(const QString& caption, const QString& picture);

}  // namespace lineentry
