#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/record.h"
#include "sdk/host_data.h"

// The requests and answers of the host's services other than ads. Any callback may be left empty.
namespace tessaly {

// A command that only the host interprets.
struct CallBridgeInfo {
    std::string cmd;
    std::string param;
    int index = 0;  // The bridge sends its own running number.
    std::function<void(const std::string& reply)> Success;
};

struct LoginPlatformInfo {
    std::string PlatformType = "wx";
    std::function<void(int code)> LoginError;
    std::function<void(const PlatformData&)> LoginSuccess;
};

struct SetClipboardInfo {
    std::string data;
    std::function<void()> Success;
    std::function<void()> Fail;
};

struct DownLoadAppInfo {
    int serial = 0;
    std::string appid;
    std::string download_url;
    std::string title;

    void Fields(RecordIo& io);
};

// The argument of TAVO_PLATFORM_DOWNLOADAPP_PROGRESS.
struct DownLoadAppProgressInfo {
    std::string appid;
    float percent = 0;

    void Fields(RecordIo& io);
};

struct LocalApkFileInfo {
    std::string packagename;
    std::string path;
    std::string appname;
    std::string versionCode;
    std::string versionName;
    std::int64_t downloadtime = 0;

    void Fields(RecordIo& io);
};

struct PackageInfo {
    std::string packageName;
    std::string versionCode;
    std::string versionName;
    RawJson packageConfig;

    void Fields(RecordIo& io);
};

struct ABTestGroupInfo {
    std::string experimentId;
    int index = 0;
    std::function<void(int group)> Success;
};

// One experiment, as the host lists it.
struct ABTestConfigBean {
    int id = 0;
    std::string txt;
    std::string experimentId;
    std::string test_A;
    std::string test_B;

    void Fields(RecordIo& io);
};

struct ABTestConfigInfo {
    std::function<void(const std::vector<ABTestConfigBean>&)> Success;
};

struct BigDataInfo {
    std::function<void()> Error;
    std::function<void()> UseLocal;
    std::function<void(const std::string&)> UseServer;
};

struct AuthCodeInfo {
    std::string Code;
};

struct ShareInfo {
    std::string platform;
    std::string title;
    std::string imageUrl;
    std::string text;
    std::string query;
    std::string url;
    std::string qrcodeUrl;
    std::function<void()> Success;
    std::function<void()> Fail;
};

}  // namespace tessaly
