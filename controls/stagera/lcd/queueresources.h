// The resources of the command-queue builds: texts and dialogs both builds share, and each build's own,
// numbered as the controls number them plus a base of their own, apart from the host's.
#pragma once
#include "framework/core/types.h"

inline constexpr UINT kQueueResourceBase = 6200000;
inline constexpr UINT kLcdResourceBase = 6210000;
inline constexpr UINT kPmac2ResourceBase = 6220000;

inline constexpr UINT IDS_QUEUE_PAGE_CAPTION = kQueueResourceBase + 100;  // "General"
inline constexpr UINT IDS_QUEUE_NO_PORT = kQueueResourceBase + 101;       // "Unable to open communications port!"
inline constexpr UINT IDS_QUEUE_FLAG_LABEL = kQueueResourceBase + 102;    // + flag number, 0 to 31
inline constexpr UINT IDS_QUEUE_PROGRAM_UNREADABLE = kQueueResourceBase + 140;
inline constexpr UINT IDS_QUEUE_PROGRAM_LINE_LONG = kQueueResourceBase + 141;
inline constexpr UINT IDS_QUEUE_PROGRAM_LINE_CHARACTER = kQueueResourceBase + 142;
inline constexpr UINT IDS_QUEUE_DOWNLOAD_CAPTION = kQueueResourceBase + 143;

// Each build: its type name (string 1), its about box (dialog 1) and its property page (dialog 100).
inline constexpr UINT kBuildTypeName = 1;
inline constexpr UINT kBuildPropertyPageName = 2;
inline constexpr UINT kBuildAboutDialog = 1;
inline constexpr UINT kBuildPropertyPage = 100;
