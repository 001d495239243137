#pragma once

class QMdiArea;

// Window > Arrange Icons: the minimised windows line up along the bottom edge of the
// workspace, left to right.
void ArrangeIcons(QMdiArea &workspace);
