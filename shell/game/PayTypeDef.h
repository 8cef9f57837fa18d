/*
 * Names the integer codes of the payment types as compile-time constants, so they can serve as
 * case labels and no object is needed. The values fall into a low range from -1 to 13 and a second
 * one from 100 to 116.
 */
#pragma once
// The payment type codes of the payment bridge's payType argument (8 and 12 are not used).
namespace Kesh {

struct PayTypeDef final {
    // Free and NOFEE are two different codes, -1 and 0, so a comparison with one does not cover
    // the other.
    static constexpr int PAY_TYPE_Free = -1;
    static constexpr int PAY_TYPE_NOFEE = 0;
    static constexpr int PAY_TYPE_QPAY = 1;
    static constexpr int PAY_TYPE_MM = 2;
    static constexpr int PAY_TYPE_CMGAME = 3;
    static constexpr int PAY_TYPE_UNI = 4;
    static constexpr int PAY_TYPE_UNIWo = 5;
    static constexpr int PAY_TYPE_CTEStore = 6;
    static constexpr int PAY_TYPE_Egame = 7;
    static constexpr int PAY_TYPE_Telecom = 9;
    static constexpr int PAY_TYPE_AliPay = 10;
    static constexpr int PAY_TYPE_WXPay = 11;
    static constexpr int PAY_TYPE_NetPay = 13;
    // This range has no gaps; a new code needs an unused number, as two equal case labels in one
    // switch do not compile.
    static constexpr int PAY_TYPE_Amigo = 100;
    static constexpr int PAY_TYPE_Duoku = 101;
    static constexpr int PAY_TYPE_Kugou = 102;
    static constexpr int PAY_TYPE_360 = 103;
    static constexpr int PAY_TYPE_OPPO = 104;
    static constexpr int PAY_TYPE_Anzhi = 105;
    static constexpr int PAY_TYPE_Mi = 106;
    static constexpr int PAY_TYPE_Vivo = 107;
    static constexpr int PAY_TYPE_MiWeChat = 108;
    static constexpr int PAY_TYPE_Meizu = 109;
    static constexpr int PAY_TYPE_UC = 110;
    static constexpr int PAY_TYPE_Midas = 111;
    static constexpr int PAY_TYPE_GooglePlay = 112;
    static constexpr int PAY_TYPE_Huawei = 113;
    static constexpr int PAY_TYPE_YSDK = 114;
    static constexpr int PAY_TYPE_COOLPAD = 115;
    static constexpr int PAY_TYPE_AliGame = 116;
};

}  // namespace Kesh
