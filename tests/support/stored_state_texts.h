// Stored states of the saved data, computed once outside the game from the
// stored format (base64 of the "SAVE" document scrambled with the game's key),
// not by the game's own code: such texts lie on players' machines. A change to
// the document, the scramble, its key or the encoding breaks them, and with them
// every state that players have stored.
#pragma once

namespace stored_state {

// The document a first start writes: the option off, every counter and use 0,
// both "mapping" elements empty.
inline constexpr const char kFirstStart[] =
    "FCEfGygOJAr0z//3+PEzNtv08Abk+UT6ENn/L1Ct6AXpJATe9ywD00YoNihCA9rw+wDlKSg5AtbwAwOy3TYk/vnr7AYm"
    "BwX38fb9DdjxRALkA/8rTxZCLjaz7wD9CQjZIkkoFPsF8gEJDdcmKPnqBPD5/93/+TTwFEXqCArY8Qf73vUoKgD/EdPx"
    "Jj8XOAD2EM/xLjbx7QXrA/nn7gYmBwX38fb9DdjxRALkA/8rTxVCLjaz7wD9CQjZIkkoFPsF8gEJDdcmKPnqBPD5/93/"
    "+TTwFEXqCArY8Qf73vUoKgD/EdPxJj8XOAD2EM/xLjbx7QXrA/nn7gYmBwX38fb9DdjxRALkA/8rTxRCLjaz7wD9CQjZ"
    "IkkoFPsF8gEJDdcmKPnqBPD5/93/+TTwFEXqCArY8Qf73vUoKgD/EdPxJj8XOAD2EM/xLjbx7QXrA/nn7gYmBwX38fb9"
    "DdjxRALkA/8rTxNCLjaz7wD9CQjZIkkoFPsF8gEJDdcmKPnqBPD5/93/+TTwFEXqCArY8Qf73vUoKgD/EdPxJj8XOAD2"
    "EM/xLjbx7QXrA/nn7gYmBznz8gP9/wwo+/vu+vEqNd3wBwUA5xAjTz0qQATx3vUpRDRPNA41+/vu+iYsCNL//1K37Dc+"
    "QEss6wb/0CtENkIzNhv78ArmKSj//eH3TAm8E1IuT03X7RTxBkY2RCY1Q+Hw/wIVK/v0DNlEAw7jLkE+UfjZ+wYnIThE"
    "KChCCdb/9zEX/vADBCb7CDX+HFJA/Prn7TxCE0YoKjUI/uX3JjPq8//7Ud0AL1DrLlTr/gjZI1c0ISoqN/v9Dd0mKAbf"
    "AvdICOInSjz+MP/tDPoPPklCBSw3/fAMBQwo+/vu+kT/DQlCNVAA2wH7/jAqMFcmBzn98v8ENA41+/vu+vEqNdkD/AK3"
    "4g1AAQHr5xTyBkY1RCY1Q90D9P/q+f0qNdkD/AK34g1AAQHr5xTyBkY0RCY1Q90D9P/q+f0qNRcRKxzbEg==";

// A played state: the minimap on; per game mode matches, victories and draws
// 12 7 2, 3 0 1, 0 0 0 and 250 131 9; item uses 4 0 17 1 230 9 0 3; player 1
// with a joystick entry (UP DOWN LEFT RIGHT Y A B X) and a keyboard entry
// (W S A D ENTER SPACE CTRL, slot 7 unbound); player 2 with a joystick entry
// (LEFT RIGHT UP DOWN START X, slot 6 unbound, L) and a keyboard entry
// (UP DOWN LEFT RIGHT INS, LFT CLICK, RGT CLICK, MID CLICK). An unbound slot is
// stored as "<NONE>" inside a CDATA section.
inline constexpr const char kPlayed[] =
    "FCEfGygOJAr0z//3+PEzNtv08Abk+UT6ENn/L1Ct6AXpJATe9ywD00YoNShCA9rw+wDlKSg5AtbwAwOy3TYk/vnr7AYm"
    "BwX38fb9DdjxRALkA/8rTxZCLjaz7wD9CQjZIkgyBzn5BfAOCuXxJjPd/gH0AtT7B//iGTgx+wTp7Ary2gPzKCgNAOnt"
    "8TEhKzUE/+Xt+TTkIRHx/P/Y+wfxBSwD9+8D/uXy8U/m+AADNCQzSjTk4xPsDgXn7TsxBzn5BfAOCuXxJjPd/gH0AtT7"
    "B//iIDgx+wTp7Ary2gPzKCgNAOnt8TEiKzUE/+Xt+TTkIRHx/P/Y+wfxBSwD9+8D/uXy8U/m+AADNCQySjTk4xPsDgXn"
    "7Ts0Bzn5BfAOCuXxJjPd/gH0AtT7B//iIDgx+wTp7Ary2gPzKCgNAOnt8TEjKzUE/+Xt+TTkIRHx/P/Y+wfxBSwD9+8D"
    "/uXy8U/m+AADNCQxSjTk4xPsDgXn7TsyDjgqN/cQ/uf8//wVK+7/DtL1+gm73TYvPjwQMQP74PT39PsM/wwoAP3y8PEq"
    "OAo1CAC/2QEiNT7p8QT2zwP08yY1Q9fwA/vgKSj//eH3+TTk5wD7BE3j/DxCE0ZG8fEM/w1CME0VKzX//eH3Lja33A/z"
    "UQToI1czIUjx8//+NSg0QjEXOPv0DNkmMAms6wdACAkPPkdCI/PzAfE0UBktQjEXOPv0DNkmMAms6wdACAkPPkZCI/Pz"
    "AfE0UBlCJjMk/vADBAgoA/6741T3DTAqLFdEzvUB8ydPQBc0QjEXOPv0DNkmMAms6wdACAkPPkRCI/PzAfE0UBFCJjMk"
    "/vADBAgoA/6741T3DTAqKldEzvUB8ydPQigmKEDq8//7Mwr7+A2zMAv8NEsVPlnv0APzKUI+UAwoNQbfAvcqNRf7+A2z"
    "3TYkBAzc8BD23Ej2+gP4DdgnQj4xKSj/A9bv+FK86/73DggPPg/1yvXy/QEGUAwo+QraR/sENCQ0SjTLADgxBgjTIj35"
    "3u9G/QA0UBlCJisEEBYsQtv/8zTk5Q/nUQToI1cyISoaIR4dNhv5//YVK/kD+Cb7CDX+HVIiHyQFGCUoFP0B7SY1B+Xr"
    "RAbvKkI0TwgLMEO16/siNQLn51n73ytEMUIzMQ41+QraKSj9DM1EAw7jLj4+MysQMQ7/yioq+//4UuEAJ00cRSYQNRf5"
    "B/niFEX3A/3X7Dso2vr28fBRDuXu+wzuKkL9DM0C/RGu7FIiNQLn51n73ytENkIzGw41+QraKSj9DM1EAw7jLkM+MxoQ"
    "MQ7/yioq+//4UuEAJ00hRSYnNRf5B/niFAn7+E3j/DxCEEYoIihCB+XrJjPoAutICOInSj7+Ei8SHSj6JEr53u8oKvkM"
    "+Sr7ADIxMkIqHvYjKS3kIQn7+C8Q9RTrI/8CKUI7UAwhEB0HKzX9DM0mMAe711T3DTAqKVcmB0cLIyAwHgkJKCEEGR8q"
    "FOkmMEO16/siNT7j8gnvzyoqN/cQAtr79ggVK/cHAdb7/gsA4Aj/+AjaI1cyISoq/fYB/dZEAArd/gEDNCT6/fmt3Av9"
    "BksOJA7/ykj9AidPQigmGCoNEyg5BuHrLja16/tACAkPPkhCBRYdHxwdNhv5//YVK/kD+Cb7CDX+HlIiHB0QMQ7/yioq"
    "+//4UuEAJ00gRSYkIu8WMEO16/siNQLn51n73ytEMkIzH/YjEhsXOPkD+AgoAQ2nMAv8NEsXPjsMBzn7AeszNt//60/q"
    "AydGOyQmMFHFDTAfHSzxJCsV9SMoCQczNhv5//YVK/kD+Cb7CDX+GVIiJTEd9RTrBSw3/fYB/dYmKAbl9+/0UeL/9gm9"
    "6zc+BgjT/goD0QREKCgGDdFE+wsWRTRGM/EUMEO16/siNQLn51n73ytENUIzLvsNFjMk/P/vMwr5B/kA5xAjTzsqIi0f"
    "/RQqN/kM+Qwo+QraR/sENCQxSjTOBy0YHTEd9RTrBSz7AetRCeYnQjsxKRsaHgo1AQ2nEjj1DPQs9xUnITNEKBgrHioh"
    "GCYQHCg5BuHrLja16/tACAkPPkNCBRYfEkQuJgEhGTMk/P/vMwr5B/kA5xAjTzYqIiwb/0gjGhsuJw41+QraKSg5CNj0"
    "9/7iFEXzEP3c9wv9BSw3EyMbLQw=";

}  // namespace stored_state
