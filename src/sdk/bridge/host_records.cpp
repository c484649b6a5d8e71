#include "sdk/bridge/host_records.h"

#include "platform/base/record.h"

namespace tessaly {

void DownLoadAppInfo::Fields(RecordIo& io) {
    io("appid", appid);
    io("download_url", download_url);
    io("title", title);
    io("serial", serial);
}

void DownLoadAppProgressInfo::Fields(RecordIo& io) {
    io("appid", appid)("percent", percent);
}

void LocalApkFileInfo::Fields(RecordIo& io) {
    io("packagename", packagename);
    io("path", path);
    io("appname", appname);
    io("versionCode", versionCode);
    io("versionName", versionName);
    io("downloadtime", downloadtime);
}

void PackageInfo::Fields(RecordIo& io) {
    io("packageName", packageName);
    io("versionCode", versionCode);
    io("versionName", versionName);
    io("packageConfig", packageConfig);
}

void ABTestConfigBean::Fields(RecordIo& io) {
    io("id", id);
    io("txt", txt);
    io("experimentId", experimentId);
    io("test_A", test_A);
    io("test_B", test_B);
}

}  // namespace tessaly
