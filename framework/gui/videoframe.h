// The first frame of a video file, decoded through Qt Multimedia, for the picture areas that show a
// video paused on its start.
#pragma once
#include <QImage>
#include "framework/core/cstring.h"

// True with the frame; false when the file is missing or no decoder gives a frame before the time limit.
bool AfxReadFirstVideoFrame(const CString& path, QImage& frame, int timeLimitMs = 10000);
// Makes Qt Multimedia use its FFmpeg backend, which decodes the common formats itself, unless the
// environment names another; to be called before the first media object is made.
void AfxChooseMediaBackend();
