// Stands in for the host's graphic-objects module.
#include <cstdint>

#include "not_installed.hpp"

extern "C" {
PlaceholderResult cloneAxesModel() { return 0; }
PlaceholderResult createDataObject() { return 0; }
PlaceholderResult createFigure() { return 0; }
PlaceholderResult createGraphicObject() { return 0; }
PlaceholderResult createNewFigureWithAxes() { return 0; }
PlaceholderResult createSubWin() { return 0; }
void deleteDataObject() {}
void deleteGraphicObject() {}
PlaceholderResult getFigureFromIndex() { return 0; }
// The object, property and type arguments are never read; the value slot gets null.
void getGraphicObjectProperty(std::intptr_t, std::intptr_t, std::intptr_t, void** value) { *value = nullptr; }
PlaceholderResult getValidDefaultFigureId() { return 0; }
PlaceholderResult gw_graphic_objects() { return report_not_installed("graphic_objects"); }
PlaceholderResult korHasFigures() { return 0; }
PlaceholderResult korIsExistingFigure() { return 0; }
void releaseGraphicObjectProperty() {}
PlaceholderResult setGraphicObjectProperty() { return 0; }
PlaceholderResult setGraphicObjectPropertyAndNoWarn() { return 0; }
void setGraphicObjectRelationship() {}
}
