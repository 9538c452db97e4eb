// Opens the templates of the table service in the report designer, with a sample to preview.
#pragma once

#include "core/tdm.h"

namespace mensaro {

void DesignKitchenReport(Tdm& dm, QWidget* parent);
void DesignReturnReport(Tdm& dm, QWidget* parent);
void DesignUrgeReport(Tdm& dm, QWidget* parent);
void DesignPreviewReport(Tdm& dm, QWidget* parent);

}  // namespace mensaro
