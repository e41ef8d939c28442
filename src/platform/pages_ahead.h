#pragma once

class QImage;

// Maps every page of a picture's memory in one call, where it is about to be written whole: each
// new page otherwise faults in alone as the writing reaches it, which on a virtual machine costs
// as much as the writing itself. Changes no byte; a system without the call leaves the pages to
// fault in as before.
void mapPagesAhead(const QImage &image);
