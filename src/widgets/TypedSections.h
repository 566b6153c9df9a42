#pragma once

class QDateTimeEdit;

// A time or date field that takes typed digits where the user clicked. Qt
// places a click's cursor inside a section that is already full ("12:48"
// clicked in the hour): a digit typed there would make it three digits and
// is dropped, so only the arrows seemed to change the field. After a click
// the section under the cursor is selected, as Tab selects it, so typing
// "0930" gives 09:30. A drag that selects text keeps its selection.
namespace TypedSections {

void selectOnClick(QDateTimeEdit* field);

} // namespace TypedSections
