#pragma once

#include "bake/BakeJob.h"

namespace torvane {

/// Bakes a file of terms, each of which must have a text in every language.
void BakeTerms(BakeJob& job);

/// Logs an error for each baked term that another file has defined already.
void CheckTermsAreUnique();

}  // namespace torvane
