// SPDX-License-Identifier: MIT
// What a port supplies for pictures and the canvas.
#pragma once

#include "Graphics.h"

// The colour as 0x00BBGGRR; a system colour as the desktop's palette has it
// now.
TColor ColorToRGB(TColor Color);

TNativePtr<TBitmap::TNative> NewBitmapNative();
void DestroyNative(TBitmap::TNative* Native);

// Loads the picture of that name from the program's image resources; one
// that is missing leaves the bitmap empty.
void LoadBitmapResource(TBitmap::TNative& Bitmap, const char* ResourceName);
bool BitmapEmpty(const TBitmap::TNative& Bitmap);

// Draws a picture that is not empty at X, Y of the control being painted.
void DrawBitmap(TCanvas::TNative& Surface, int X, int Y, const TBitmap::TNative& Bitmap);
