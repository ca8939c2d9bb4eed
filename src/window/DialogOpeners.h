// The commands that open the style dialogs for the selection, the view dialogs and the Expression
// Calculator. The main window's menus and named commands call them.
#pragma once

namespace DialogOpeners {

// "Point Properties...", "Line Properties...", "Region Properties...": the style dialog, when the
// selection holds something it serves.
void EditPoint();
void EditLine();
void EditRegion();
// "Properties...": the style dialog (or the player settings) of the first selected object's kind,
// when the selection holds one kind only.
void EditProperties();

// "Settings...": the View Setting dialog.
void ViewSetting();
// "Light...": the Light Properties dialog.
void Light();
// Draw > Curve: the function graph dialog for a new curve, modal.
void NewCurve();
// Draw > "Surface...": the 3D function graph dialog, modal, for a new graph.
void NewSurface();
// Draw > Surface/Volume of Rotation and Extruded Surface/Volume: their dialogs for a new surface,
// modeless above the main window.
void NewRotationSurface();
void NewExtrusionSurface();
// View > "Axis Properties..." and the canvas pop-up's: the axis dialog of the document's dimension;
// the canvas is drawn again after OK.
void AxisProperties();
// The Expression Calculator.
void ExpressionCalculator();

}  // namespace DialogOpeners
