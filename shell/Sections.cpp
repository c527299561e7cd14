/*
 * Maps each section to its window, with program fill-in entered at question 1.
 */
#include "SectionWindow.h"

#include "sections/choice/xz.h"
#include "sections/fillin/tc.h"
#include "sections/programfill/chxtc.h"
#include "sections/programming/bct1.h"

rt::Form &sectionWindow(Section section)
{
    switch (section) {
    case Section::Choice:
        return rt::form<xz>();
    case Section::FillIn:
        return rt::form<tc>();
    case Section::ProgramFill:
        return rt::form<chxtc>();
    case Section::Programming:
        // Leaves the switch so that the final return serves this section and every path yields a
        // window.
        break;
    }
    return rt::form<bct1>();
}
