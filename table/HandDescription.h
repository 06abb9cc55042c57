#pragma once

#include "Evaluator.h"
#include "LangTexts.h"

#include <QString>

/// The name of a hand with its ranks in the language of the texts ("One pair, kings", "Стрит до девятки"),
/// read from its code, so a joker counts as the rank it stands for; the category's name alone where the
/// texts lack a form, empty for a code of no category.
QString HandDescription(const engine::HandCode& code, const LangTexts& texts);
