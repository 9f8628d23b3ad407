// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rectifier design calculation, written against a narrow view of its window.
#include "arith/errors.h"
#include "numfield/tchild.h"
#include "rectifier/fields.h"

namespace zelmarith {

struct RunRecord;  // rectifier/runrecord.h

class RectifierView {
public:
    virtual NumberField& field(RectifierField which) = 0;
    virtual int schemeIndex() const = 0;  // item index of Shema, 0..3 (see CircuitFromIndex)
    virtual int modeIndex() const = 0;    // item index of TypeConst; 0, anything else is 1
    virtual bool rtrEntered() const = 0;  // CheckBoxRtr ticked
    virtual void showError(const CalcFailure& failure) = 0;  // StTextError: set text, show
    virtual void hideError() = 0;                            // StTextError: hide

protected:
    ~RectifierView() = default;
};

// Every quantity of a run, as stored doubles.
struct RectifierQuantities {
    double U0;     // required DC output voltage, V
    double I0;     // required DC output current plus 0.000001, A
    double F;      // mains frequency, Hz
    double DUpr;   // forward drop of one diode, V
    double Rtr;    // transformer winding resistance, entered or estimated, Ω
    double Kp0;    // ripple factor, per unit
    double C0;     // filter capacitance, µF
    double Rn;     // load resistance, Ω
    double DUobr;  // diode reverse voltage, simple estimate, V
    double DIsr;   // average diode current, A
    double DIm;    // diode peak current, simple estimate, A
    double DRpr;   // diode forward resistance, Ω
    double A;      // resistance-ratio coefficient, no unit
    double I2;     // secondary winding current, A
    double Im;     // diode peak current, precise, A
    double U2hh;   // secondary open-circuit voltage, V
    double Uobr;   // reverse voltage, precise, V
    double Rsum;   // winding plus diode forward resistance (twice the diode's in the bridge), Ω
    double B;      // secondary-current coefficient, from A, no unit
    double D;      // peak-current coefficient, from A, no unit
    double H;      // capacitance coefficient, from A, no unit
};
// The record shared by every run, nested runs included; zero at start, never reset.
const RectifierQuantities& CurrentRectifierQuantities();

// Added to the entered current so that Rn and DRpr stay finite for 0; no double equals it, so
// the sum is never 0. Held at extended precision, as the run adds it.
inline constexpr long double kCurrentAddend = 0.000001L;
// The current as entered, from a run's I0 (which carries kCurrentAddend).
inline double EnteredCurrent(double I0) { return I0 - static_cast<double>(kCurrentAddend); }

// One run. Reads U0, I0 (plus 0.000001), Rtr when entered, DUpr, F, and Kp0 (mode 1) or C0
// (mode 0) from the view's fields; writes, in this order, EditRtr when estimated (3 digits),
// EditRn, EditDUobr, EditDIsr, EditDIm, EditDRpr, Edit1 (3 digits each), EditC0 (mode 1,
// 7 digits) or EditKp0 (mode 0, 3 digits), EditI2, EditIm, EditU2hh, EditUobr (3 digits each),
// then hides the error label. Only texts that differ are written, so a write can start a
// nested run through the window's change handler; the nested run writes the same texts.
// Arithmetic is extended precision, each quantity rounded to double where it is stored.
//
// A calculation error ends the run at the step where it arises with its failure shown in
// the error label; the fields already written keep their new texts. The errors: a field that
// is not a number or beyond a double; division by zero, invalid operation, overflow;
// RippleLimit when a read ripple factor is above 0.15 (mode 1, before EditC0 is written);
// Inexact when A is above 2 or below 0.005 (after every write). Any other error passes to the
// caller.
//
// Worked example, the window's initial entries with ',' as the decimal separator: U0 "12",
// I0 "1", Kp0 "0,1", F "50", DUpr "1,0", the bridge (index 2), mode 1, Rtr estimated. The run
// writes
//   EditRtr "0,84"   EditRn "12"     EditDUobr "18"    EditDIsr "0,5"   EditDIm "3,5"
//   EditDRpr "2"     Edit1 "0,645"   EditC0 "2000,002" EditI2 "1,38"    EditIm "2,43"
//   EditU2hh "11,1"  EditUobr "15,6"
// and hides the error label (Rn 11.999988, Rsum 4.8399952, A 0.64533333, H 968 on the way).
//
// Returns how the run ended, with the circuit and mode it ran on and a copy of the quantities
// it left (CurrentRectifierQuantities() at its end): Failed with the failure it showed, or
// Succeeded. A nested run's record is its own; the outermost run ends last, so its record is
// what the window shows.
RunRecord CalculateRectifier(RectifierView& view);

}  // namespace zelmarith
