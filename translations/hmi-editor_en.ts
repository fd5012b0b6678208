<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BarGraphPanel</name>
    <message>
        <source>棒状图属性</source>
        <translation>Bar Graph Properties</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>宽 :</source>
        <translation>W :</translation>
    </message>
    <message>
        <source>高 :</source>
        <translation>H :</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>寄存器号 ：</source>
        <translation>Register:</translation>
    </message>
    <message>
        <source>寄存器个数：</source>
        <translation>Registers:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>模式 ：</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>有符号数</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>满额度值 ：</source>
        <translation>Full scale:</translation>
    </message>
    <message>
        <source>零额度值 ：</source>
        <translation>Zero scale:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>HMI 文本屏画面编辑器</source>
        <translation>Screen editor for HMI text panels</translation>
    </message>
    <message>
        <source>界面语言：en（英文）或 zh（中文）；不给出时用上次在“视图 → 语言”中的选择，否则为中文。</source>
        <translation>Language of the program: en (English) or zh (Chinese); without it, the one last chosen in View → Language, else Chinese.</translation>
    </message>
    <message>
        <source>启动时打开的项目文件</source>
        <translation>Project file to open at start</translation>
    </message>
    <message>
        <source>未知的语言“%1”：可用 en 或 zh。</source>
        <translation>Unknown language &quot;%1&quot;: use en or zh.</translation>
    </message>
    <message>
        <source>只能打开一个项目文件。</source>
        <translation>Only one project file can be opened.</translation>
    </message>
</context>
<context>
    <name>DeviceTable</name>
    <message>
        <source>32位（高位 %1）</source>
        <translation>32-bit (high word %1)</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32-bit</translation>
    </message>
    <message>
        <source>32位（低位 %1）</source>
        <translation>32-bit (low word %1)</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>protected</translation>
    </message>
    <message>
        <source>%1，加密</source>
        <translation>%1, protected</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>元件</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>用途</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Static text</translation>
    </message>
    <message>
        <source>动态文本</source>
        <translation>Dynamic text</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>功能键</source>
        <translation>Function key</translation>
    </message>
    <message>
        <source>棒状图</source>
        <translation>Bar graph</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Shows</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Sets value</translation>
    </message>
    <message>
        <source>置位</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>取反</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>瞬时ON</source>
        <translation>Momentary ON</translation>
    </message>
    <message>
        <source>无动作</source>
        <translation>No action</translation>
    </message>
</context>
<context>
    <name>DeviceTableDock</name>
    <message>
        <source>地址表</source>
        <translation>Device Table</translation>
    </message>
    <message>
        <source>筛选：地址、类型、用途，如 D100、指示灯、置位</source>
        <translation>Filter: device, type, use, e.g. D100, lamp, set</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>把显示的行写入 CSV 文件</source>
        <translation>Write the rows shown to a CSV file</translation>
    </message>
    <message>
        <source>地址表：%1 处</source>
        <translation>Device Table: %1 uses</translation>
    </message>
    <message>
        <source>地址表：%1 / %2 处</source>
        <translation>Device Table: %1 of %2 uses</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>放置元素</source>
        <translation>Place Element</translation>
    </message>
    <message>
        <source>删除元素</source>
        <translation>Delete Element</translation>
    </message>
    <message>
        <source>移动元素</source>
        <translation>Move Element</translation>
    </message>
    <message>
        <source>修改元素属性</source>
        <translation>Change Element</translation>
    </message>
    <message>
        <source>修改文本</source>
        <translation>Edit Text</translation>
    </message>
    <message>
        <source>修改画面属性</source>
        <translation>Change Screen</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>删除画面</source>
        <translation>Delete Screen</translation>
    </message>
    <message>
        <source>修改设置</source>
        <translation>Change Settings</translation>
    </message>
    <message>
        <source>插入画面</source>
        <translation>Insert Screen</translation>
    </message>
    <message>
        <source>复制画面</source>
        <translation>Duplicate Screen</translation>
    </message>
    <message>
        <source>上移画面</source>
        <translation>Move Screen Up</translation>
    </message>
    <message>
        <source>下移画面</source>
        <translation>Move Screen Down</translation>
    </message>
    <message>
        <source>下载读回</source>
        <translation>Read Back After Download</translation>
    </message>
</context>
<context>
    <name>DownloadController</name>
    <message>
        <source>取消下载</source>
        <translation>Cancel Download</translation>
    </message>
    <message>
        <source>%p%  剩余 %1 秒</source>
        <translation>%p%  %1 s left</translation>
    </message>
    <message>
        <source>下载数据</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>DownloadMessages</name>
    <message>
        <source>下载正在进行中，请等待它结束或先取消，再重新下载。</source>
        <translation>A download is running. Wait for it to end or cancel it, then download again.</translation>
    </message>
    <message>
        <source>工程没有可下载的数据（映像长度为 0），请先添加画面并保存。</source>
        <translation>The project has nothing to download (image length 0). Add a screen and save first.</translation>
    </message>
    <message>
        <source>下载映像过大（%1 字节），无法下载。</source>
        <translation>The download image is too large (%1 bytes) and cannot be downloaded.</translation>
    </message>
    <message>
        <source>没有选择串口，请在端口列表中选择或输入串口，再重新下载。</source>
        <translation>No serial port is chosen. Choose or type a port in the port list, then download again.</translation>
    </message>
    <message>
        <source>本机没有找到任何串口，请检查串口线或 USB 转换器是否已连接。</source>
        <translation>This computer has no serial port. Check that the serial cable or USB adapter is connected.</translation>
    </message>
    <message>
        <source>本机找到的串口：%1</source>
        <translation>Serial ports on this computer:%1</translation>
    </message>
    <message>
        <source>没有使用 %1 的权限。该设备属于用户组 %2，当前用户必须是该组的成员：
  sudo usermod -aG %2 %3
然后注销并重新登录，再重新下载。</source>
        <translation>No permission to use %1. The device belongs to the group %2, and the current user must be a member of it:
  sudo usermod -aG %2 %3
Then log out, log in again and download again.</translation>
    </message>
    <message>
        <source>该串口正被另一个程序占用或已被锁定。请关闭使用它的程序（例如串口终端或另一个下载），再重新下载。</source>
        <translation>The serial port is in use by another program or locked. Close the program using it (such as a serial terminal or another download), then download again.</translation>
    </message>
    <message>
        <source>没有这个设备。请在端口列表中选择存在的串口。
%1</source>
        <translation>There is no such device. Choose a port that exists in the port list.
%1</translation>
    </message>
    <message>
        <source>请检查端口名称和连接后重新下载。</source>
        <translation>Check the port name and the connection, then download again.</translation>
    </message>
    <message>
        <source>无法打开串口 %1：%2
%3</source>
        <translation>Cannot open serial port %1: %2
%3</translation>
    </message>
    <message>
        <source>串口 %1 在下载中断开：%2
请检查串口线或 USB 转换器，然后重新下载。</source>
        <translation>Serial port %1 was lost during the download: %2
Check the serial cable or USB adapter, then download again.</translation>
    </message>
    <message>
        <source>串口 %1 上的面板没有正确应答（同一数据块 21 次未得到回应）。
请检查面板是否上电、串口线是否连接、链接方式和端口是否选对，然后重新下载。</source>
        <translation>The panel on serial port %1 did not answer correctly (one block went unanswered 21 times).
Check that the panel is powered, the serial cable is connected and the link type and port are right, then download again.</translation>
    </message>
    <message>
        <source>无法设置串口 %1（%2）：%3</source>
        <translation>Cannot set up serial port %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>DownloadStatus</name>
    <message>
        <source>下载完成 100%     </source>
        <translation>Download 100%     </translation>
    </message>
    <message>
        <source>核对完成 100%     </source>
        <translation>Verify 100%     </translation>
    </message>
    <message>
        <source>下载通信失败     </source>
        <translation>Download failed     </translation>
    </message>
    <message>
        <source>下载已取消     </source>
        <translation>Cancelled     </translation>
    </message>
    <message>
        <source>下载中  %1 %     </source>
        <translation>Download  %1 %     </translation>
    </message>
    <message>
        <source>核对中  %1 %     </source>
        <translation>Verify  %1 %     </translation>
    </message>
</context>
<context>
    <name>DynamicTextPanel</name>
    <message>
        <source>动态文本属性</source>
        <translation>Dynamic Text Properties</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>寄存器号 ：</source>
        <translation>Register:</translation>
    </message>
    <message>
        <source>模式 ：</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ElementClip</name>
    <message>
        <source>剪贴板中的数据有 %1 MB，超过任何项目所需的 %2 MB，未粘贴。</source>
        <translation>The clipboard holds %1 MB of data, more than the %2 MB any project needs; nothing was pasted.</translation>
    </message>
    <message>
        <source>元件 %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>第 %1 个画面的元件 %2</source>
        <translation>Element %2 of screen %1</translation>
    </message>
    <message>
        <source>剪贴板中没有元素。</source>
        <translation>The clipboard holds no elements.</translation>
    </message>
    <message>
        <source>剪贴板中的文本不是元素：%1</source>
        <translation>The text on the clipboard is not elements: %1</translation>
    </message>
    <message>
        <source>%1：没有 Present（或为 0）</source>
        <translation>%1: no Present (or 0)</translation>
    </message>
    <message>
        <source>%1：Kind %2 不是 1..6 的元件类型</source>
        <translation>%1: Kind %2 is not an element kind 1..6</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的元件。</source>
        <translation>The clipboard holds no element that can be pasted.</translation>
    </message>
    <message numerus="yes">
        <source>%n 个数值超出编辑器能显示的范围（例如超出屏幕的位置、位数不在 1..10 的寄存器），已按打开文件时的规则更正。</source>
        <translation>
            <numerusform>%n value was outside what the editor can show (such as a position past the screen, or a register with digits outside 1..10) and was corrected as when a file is opened.</numerusform>
            <numerusform>%n values were outside what the editor can show (such as positions past the screen, or registers with digits outside 1..10) and were corrected as when a file is opened.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 段文字超过文字框能输入的 %1 个字符，已截断。</source>
        <translation>
            <numerusform>%n text was longer than the %1 characters a text field takes and was cut.</numerusform>
            <numerusform>%n texts were longer than the %1 characters a text field takes and were cut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个元件未粘贴：
%1</source>
        <translation>
            <numerusform>%n element was not pasted:
%1</numerusform>
            <numerusform>%n elements were not pasted:
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>已保存，但文件所在的文件夹不可写，文件是直接改写的，不是原子保存：保存时断电或磁盘已满会使文件不完整。</source>
        <translation>Saved, but the file&apos;s folder is not writable, so the file was rewritten in place instead of replaced atomically: a power cut or a full disk while saving can leave it incomplete.</translation>
    </message>
    <message>
        <source>这不是项目文件：文件开头没有项目数据，未打开。</source>
        <translation>This is not a project file: it does not begin with project data. Not opened.</translation>
    </message>
    <message>
        <source>项目文件过大（%1 字节），超出面板映像的 300001 字节，无法下载。</source>
        <translation>The project file is too large (%1 bytes): it exceeds the panel image&apos;s 300001 bytes and cannot be downloaded.</translation>
    </message>
    <message>
        <source>文件过大，超过可读取的上限 %1 字节</source>
        <translation>The file is too large: it exceeds the read limit of %1 bytes</translation>
    </message>
    <message>
        <source>文件过大（%1 字节），超过可读取的上限 %2 字节</source>
        <translation>The file is too large (%1 bytes): it exceeds the read limit of %2 bytes</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <source>不是普通文件（设备、管道或套接字），无法读取</source>
        <translation>Not a regular file (a device, pipe or socket); it cannot be read</translation>
    </message>
    <message>
        <source>这是一个文件夹，不能保存为文件</source>
        <translation>This is a folder; it cannot be saved as a file</translation>
    </message>
    <message>
        <source>不是普通文件（设备、管道或套接字），不能保存到这里</source>
        <translation>Not a regular file (a device, pipe or socket); cannot save here</translation>
    </message>
    <message>
        <source>文件是只读的，没有改写</source>
        <translation>The file is read-only and was not changed</translation>
    </message>
    <message>
        <source>%1（文件是直接改写的，可能已不完整）</source>
        <translation>%1 (the file was rewritten in place and may now be incomplete)</translation>
    </message>
    <message>
        <source>%1（在文件夹 %2 中建立新文件时）</source>
        <translation>%1 (while making a new file in the folder %2)</translation>
    </message>
    <message>
        <source>%1（以新文件 %2 替换原文件时）</source>
        <translation>%1 (while replacing the file with the new file %2)</translation>
    </message>
</context>
<context>
    <name>FindReplaceWindow</name>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>two sentences in a row</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>替换为：</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation>Whole words</translation>
    </message>
    <message>
        <source>英文字母和数字不与前后的字母、数字相连</source>
        <translation>No letter or digit joins the match before or after it</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>请输入查找内容。</source>
        <translation>Enter the text to find.</translation>
    </message>
    <message>
        <source>未找到%1。</source>
        <translation>%1 not found.</translation>
    </message>
    <message>
        <source>已查到项目末尾，从第一个画面继续。</source>
        <translation>Reached the end of the project; going on from the first screen.</translation>
    </message>
    <message>
        <source>已查到项目开头，从最后一个画面继续。</source>
        <translation>Reached the start of the project; going on from the last screen.</translation>
    </message>
    <message>
        <source>第 %1 处，共 %2 处：%3</source>
        <translation>Match %1 of %2: %3</translation>
    </message>
    <message>
        <source>%1未替换：%2。</source>
        <translation>%1 not replaced: %2.</translation>
    </message>
    <message>
        <source>已替换 1 处。</source>
        <translation>Replaced 1 match.</translation>
    </message>
    <message>
        <source>全部替换：%1 个文本已替换（共 %2 处）。</source>
        <translation>Replace All: %1 texts changed (%2 matches).</translation>
    </message>
    <message>
        <source>全部替换：%1 个文本已替换（共 %2 处）；%3 个文本未替换（见下表）。</source>
        <translation>Replace All: %1 texts changed (%2 matches); %3 texts not replaced (see the list below).</translation>
    </message>
    <message>
        <source>%1（%2 处）：%3</source>
        <translation>%1 (%2 matches): %3</translation>
    </message>
</context>
<context>
    <name>FunctionKeyPanel</name>
    <message>
        <source>功能键属性</source>
        <translation>Function Key Properties</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>键 ：</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>&apos;ESC&apos; 键</source>
        <translation>&apos;ESC&apos; key</translation>
    </message>
    <message>
        <source>&apos; ↑&apos; 键</source>
        <translation>&apos; ↑&apos; key</translation>
    </message>
    <message>
        <source>&apos; ↓&apos; 键</source>
        <translation>&apos; ↓&apos; key</translation>
    </message>
    <message>
        <source>&apos; ←&apos; 键</source>
        <translation>&apos; ←&apos; key</translation>
    </message>
    <message>
        <source>&apos; →&apos; 键</source>
        <translation>&apos; →&apos; key</translation>
    </message>
    <message>
        <source>&apos;SET&apos; 键</source>
        <translation>&apos;SET&apos; key</translation>
    </message>
    <message>
        <source>&apos;ENT&apos; 键</source>
        <translation>&apos;ENT&apos; key</translation>
    </message>
    <message>
        <source>&apos;CLR&apos; 键</source>
        <translation>&apos;CLR&apos; key</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Protected</translation>
    </message>
    <message>
        <source>设定线圈</source>
        <translation>Set coil</translation>
    </message>
    <message>
        <source>画面跳转</source>
        <translation>Go to screen</translation>
    </message>
    <message>
        <source>线圈</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>线圈号 ：</source>
        <translation>Coil:</translation>
    </message>
    <message>
        <source>设定为ON</source>
        <translation>Set ON</translation>
    </message>
    <message>
        <source>设定为OFF</source>
        <translation>Set OFF</translation>
    </message>
    <message>
        <source>取反</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>瞬时ON</source>
        <translation>Momentary ON</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>跳转至画面 ：</source>
        <translation>Go to screen:</translation>
    </message>
</context>
<context>
    <name>LampPanel</name>
    <message>
        <source>指示灯属性</source>
        <translation>Lamp Properties</translation>
    </message>
    <message>
        <source>线圈</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source> 正逻辑</source>
        <translation> Positive logic</translation>
    </message>
    <message>
        <source>负逻辑</source>
        <translation>Negative logic</translation>
    </message>
</context>
<context>
    <name>MemoryTable</name>
    <message>
        <source>位</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>32位（高位 %1）</source>
        <translation>32-bit (high word %1)</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32-bit</translation>
    </message>
    <message>
        <source>16位</source>
        <translation>16-bit</translation>
    </message>
    <message>
        <source>有符号</source>
        <translation>signed</translation>
    </message>
    <message>
        <source>%1位小数</source>
        <translation>%1 decimals</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>protected</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>软元件</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>模拟运行</source>
        <translation>Simulator</translation>
    </message>
    <message>
        <source>“%1”不是 %2 的值，可输入 %3。</source>
        <translation>“%1” is not a value of %2; enter %3.</translation>
    </message>
</context>
<context>
    <name>PositionGroup</name>
    <message>
        <source>坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>X：距 LCD 左边的点数（0..%1 点，8 点一格）</source>
        <translation>X: dots from the left edge of the LCD (0..%1 dots, 8 dots to a cell)</translation>
    </message>
    <message>
        <source>Y：距 LCD 上边的点数（0..%1 点，8 点一格）</source>
        <translation>Y: dots from the top edge of the LCD (0..%1 dots, 8 dots to a cell)</translation>
    </message>
</context>
<context>
    <name>ProblemList</name>
    <message>
        <source>检查项目</source>
        <translation>Check Project</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>元件</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>检查项目：没有问题</source>
        <translation>Check Project: no problems</translation>
    </message>
    <message numerus="yes">
        <source>检查项目：%n 个问题</source>
        <translation>
            <numerusform>Check Project: %n problem</numerusform>
            <numerusform>Check Project: %n problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectCheck</name>
    <message>
        <source>元件号</source>
        <translation>Element number</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>软元件类型</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>寄存器个数</source>
        <translation>Register count</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Protected</translation>
    </message>
    <message>
        <source>上下限</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>小数位</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>先导&apos;0&apos;</source>
        <translation>Leading zeros</translation>
    </message>
    <message>
        <source>有符号数</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>十进制/HEX/BCD</source>
        <translation>Decimal/HEX/BCD</translation>
    </message>
    <message>
        <source>功能键加密</source>
        <translation>Function key protected</translation>
    </message>
    <message>
        <source>功能键动作</source>
        <translation>Function key action</translation>
    </message>
    <message>
        <source>跳转至画面</source>
        <translation>Go to screen</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>X 位置</source>
        <translation>X position</translation>
    </message>
    <message>
        <source>Y 位置</source>
        <translation>Y position</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>PLC 连接方式</source>
        <translation>PLC link type</translation>
    </message>
    <message>
        <source>读回时为 RS232&lt;-&gt;PLC</source>
        <translation>reads back as RS232&lt;-&gt;PLC</translation>
    </message>
    <message>
        <source>屏幕保护</source>
        <translation>Screen saver</translation>
    </message>
    <message>
        <source>读回时不变</source>
        <translation>reads back unchanged</translation>
    </message>
    <message>
        <source>%1未选定（%2），文件无法保存，%3</source>
        <translation>%1 is not chosen (%2): the file cannot keep it, %3</translation>
    </message>
    <message>
        <source>上翻画面 %1 不是本项目的画面号</source>
        <translation>Up screen %1 is not a screen number of this project</translation>
    </message>
    <message>
        <source>下翻画面 %1 不是本项目的画面号</source>
        <translation>Down screen %1 is not a screen number of this project</translation>
    </message>
    <message>
        <source>画面描述</source>
        <translation>Screen description</translation>
    </message>
    <message>
        <source>与元件 %1 重叠</source>
        <translation>Overlaps element %1</translation>
    </message>
    <message>
        <source>%1 %2 超出文件的一个字节（0..255），读回时为 %3</source>
        <translation>%1 %2 does not fit the file&apos;s one byte (0..255); reads back as %3</translation>
    </message>
    <message>
        <source>软元件号 %1 超出文件的两个字节（0..65535）</source>
        <translation>Device number %1 does not fit the file&apos;s two bytes (0..65535)</translation>
    </message>
    <message>
        <source>跳转至画面 %1 不是本项目的画面号</source>
        <translation>Go to screen %1 is not a screen number of this project</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>值 %1 的文本</source>
        <translation>Text of value %1</translation>
    </message>
    <message>
        <source>32 位数值的低位在 %1，其后没有高位软元件：面板只能保存 16 位（0..65535）</source>
        <translation>The 32-bit value&apos;s low word is %1, and no device follows it for the high word: the panel keeps only 16 bits (0..65535)</translation>
    </message>
    <message>
        <source>%1第 %2 个字节为 0，文件在此截断</source>
        <translation>%1: byte %2 is 0, the file cuts the text there</translation>
    </message>
    <message>
        <source>%1有 %2 个字节，文件只保存前 24 个</source>
        <translation>%1 has %2 bytes; the file keeps only the first 24</translation>
    </message>
    <message>
        <source>%1第 %2 个字节起的字符（%3）在字库中没有字形</source>
        <translation>%1: the character at byte %2 (%3) has no glyph in the font</translation>
    </message>
    <message>
        <source>找不到字库文件 %1，无法检查字形</source>
        <translation>Font file %1 not found; glyphs cannot be checked</translation>
    </message>
    <message>
        <source>寄存器显示</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>图形</source>
        <translation>Graphic</translation>
    </message>
    <message>
        <source>%1超出屏幕右边 %2 点</source>
        <translation>%1 runs %2 dots past the right edge of the screen</translation>
    </message>
    <message>
        <source>%1超出屏幕下边 %2 点</source>
        <translation>%1 runs %2 dots past the bottom edge of the screen</translation>
    </message>
    <message>
        <source>项目文件将有 %1 字节，面板映像只能容纳 300000 字节（另加 48 字节结束行），面板无法接收</source>
        <translation>The project file would have %1 bytes; the panel image holds only 300000 bytes (plus 48 bytes of end lines), so the panel cannot take it</translation>
    </message>
    <message>
        <source>画面号</source>
        <translation>Screen number</translation>
    </message>
    <message>
        <source>上翻画面</source>
        <translation>Up screen</translation>
    </message>
    <message>
        <source>下翻画面</source>
        <translation>Down screen</translation>
    </message>
    <message>
        <source>软元件号</source>
        <translation>Device number</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>空元件位的%1仍为 %2，存入文件为 0xC0，读回时同段其后的值会错位</source>
        <translation>The empty element slot&apos;s %1 is still %2, which the file stores as 0xC0: the values after it in the same section read back shifted</translation>
    </message>
    <message>
        <source>%1 %2，存入文件为 0xC0，读回时同段其后的值会错位</source>
        <translation>%1 %2 is stored in the file as 0xC0: the values after it in the same section read back shifted</translation>
    </message>
    <message>
        <source>%1 %2 超出 0..40，文件不保存它，其后画面的该值读回时会错位</source>
        <translation>%1 %2 is outside 0..40: the file leaves it out, and this value of the screens after it reads back shifted</translation>
    </message>
    <message>
        <source>画面描述以 C0 C0 C0 C0（览览）开头，读回时被当作描述的结束，本描述及其后的描述都会丢失</source>
        <translation>The screen description begins with C0 C0 C0 C0 (览览), which reads back as the end of the descriptions: this description and those after it are lost</translation>
    </message>
    <message>
        <source>元件位 %1 的元件号为 %2（应为 0 或 %1），读回时其数值记到元件 %2 上</source>
        <translation>Element slot %1 has element number %2 (should be 0 or %1): its values read back into element %2</translation>
    </message>
    <message>
        <source>元件位 %1 的元件号为 %2（应为 0 或 %1），读回时其数值丢失</source>
        <translation>Element slot %1 has element number %2 (should be 0 or %1): its values are lost on reading back</translation>
    </message>
    <message>
        <source>值 %1 的文本以 00 C0 C0 C0 开头，读回时被当作文本段的结束，其后的值文本会错位</source>
        <translation>The text of value %1 begins with 00 C0 C0 C0, which reads back as the end of the texts: the value texts after it read back shifted</translation>
    </message>
    <message>
        <source>%1 %2 存入文件为 %3，读回时被当作记录的结束而丢失</source>
        <translation>%1 %2 is stored in the file as %3, which reads back as the end of the record: it is lost</translation>
    </message>
    <message>
        <source>文件中本画面的描述以 C0 C0 C0 C0（览览）开头，读取时被当作描述的结束，本画面及其后画面的描述读回有误</source>
        <translation>In the file, this screen&apos;s description begins with C0 C0 C0 C0 (览览), which was read as the end of the descriptions: the descriptions of this screen and those after it read back wrong</translation>
    </message>
    <message>
        <source>文件中的%1为 0xC0，读取时被当作该段的结束，本画面其后元件的%1读回有误</source>
        <translation>In the file, %1 is 0xC0, which was read as the end of its section: %1 of the later elements of this screen read back wrong</translation>
    </message>
    <message>
        <source>文件中的值读回有误：%1</source>
        <translation>A value in the file read back wrong: %1</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>画面 %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>画面 %1 元件 %2</source>
        <translation>Screen %1 element %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1（位置 %2）</source>
        <translation>%1 (position %2)</translation>
    </message>
    <message>
        <source>画面 %1（位置 %2）</source>
        <translation>Screen %1 (position %2)</translation>
    </message>
    <message>
        <source>画面 %1（位置 %2）元件 %3</source>
        <translation>Screen %1 (position %2) element %3</translation>
    </message>
    <message>
        <source>画面号 %1 与画面 %1（位置 %2）重复</source>
        <translation>Screen number %1 is also that of screen %1 (position %2)</translation>
    </message>
    <message>
        <source>类型 %1 不是元件类型（1..6），面板上没有这种元件</source>
        <translation>Kind %1 is not an element kind (1..6): the panel has no such element</translation>
    </message>
    <message>
        <source>软元件类型 %1 无效：位软元件的类型只有 0..5（M、X、Y、S、T、C），面板不知道读写哪个软元件</source>
        <translation>Device type %1 is invalid: bit devices have the types 0..5 only (M, X, Y, S, T, C), so the panel does not know which device to read or write</translation>
    </message>
    <message>
        <source>软元件类型 %1 无效：字软元件的类型只有 0..2（D、TV、CV），面板不知道读哪个软元件</source>
        <translation>Device type %1 is invalid: word devices have the types 0..2 only (D, TV, CV), so the panel does not know which device to read</translation>
    </message>
    <message>
        <source>软元件号 %1 超出 0..9000，面板没有这个软元件</source>
        <translation>Device number %1 is outside 0..9000: the panel has no such device</translation>
    </message>
    <message>
        <source>项目文件不完整：文件只有 %1 字节，在设置行之前就结束了。画面数按文件中读到的画面计，PLC 连接方式、屏幕保护和蜂鸣器没有读到</source>
        <translation>The project file is incomplete: it has only %1 bytes and ends before its settings line. The screens are counted from those read from the file; the PLC link type, screen saver and buzzer were not read</translation>
    </message>
    <message>
        <source>项目文件不完整：文件只有 %1 字节，在本画面的数据中或其后结束（没有结束行），本画面的元件可能不全，其后画面的元件没有读到</source>
        <translation>The project file is incomplete: it has only %1 bytes and ends in or after this screen&apos;s data (it has no end lines). This screen&apos;s elements may be incomplete; the elements of the screens after it were not read</translation>
    </message>
</context>
<context>
    <name>ProjectSearch</name>
    <message>
        <source>画面 %1 的画面描述</source>
        <translation>Description of screen %1</translation>
    </message>
    <message>
        <source>画面 %1 元件 %2 值 %3 的文本</source>
        <translation>Text of value %3, screen %1, element %2</translation>
    </message>
    <message>
        <source>画面 %1 元件 %2 的文本</source>
        <translation>Text of screen %1, element %2</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>恢复文件夹无法写入</source>
        <translation>cannot write to the recovery folder</translation>
    </message>
</context>
<context>
    <name>RegisterPanel</name>
    <message>
        <source>寄存器属性</source>
        <translation>Register Properties</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>寄存器号 ：</source>
        <translation>Register:</translation>
    </message>
    <message>
        <source>寄存器个数：</source>
        <translation>Registers:</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Settable</translation>
    </message>
    <message>
        <source>上下限</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Protected</translation>
    </message>
    <message>
        <source>上限：</source>
        <translation>Upper:</translation>
    </message>
    <message>
        <source>下限 ：</source>
        <translation>Lower:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>位数 ：</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>小数位 ：</source>
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>先导&apos;0&apos;</source>
        <translation>Leading 0s</translation>
    </message>
    <message>
        <source>有符号数</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>画面链接</source>
        <translation>Screen Links</translation>
    </message>
    <message>
        <source>项目没有画面。</source>
        <translation>The project has no screens.</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>∧ 键</source>
        <translation>∧ key</translation>
    </message>
    <message>
        <source>∨ 键</source>
        <translation>∨ key</translation>
    </message>
    <message>
        <source>其他跳转键</source>
        <translation>Other jump keys</translation>
    </message>
    <message>
        <source>没有画面通向的画面</source>
        <translation>Screens no screen leads to</translation>
    </message>
    <message>
        <source>画面 %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>地址表</source>
        <translation>Device Table</translation>
    </message>
    <message>
        <source>项目没有使用 PLC 软元件。</source>
        <translation>The project uses no PLC devices.</translation>
    </message>
    <message>
        <source>第 %1 页 / 共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>（续）</source>
        <translation> (continued)</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>画面 %1（不存在）</source>
        <translation>Screen %1 (does not exist)</translation>
    </message>
    <message>
        <source>画面 %1（%2）</source>
        <translation>Screen %1 (%2)</translation>
    </message>
    <message>
        <source>（功能键 元件 %1）</source>
        <translation> (function key, element %1)</translation>
    </message>
    <message>
        <source>跳转至</source>
        <translation>Go to </translation>
    </message>
    <message>
        <source>无动作</source>
        <translation>No action</translation>
    </message>
    <message>
        <source>画面项目文档</source>
        <translation>Screen Project Document</translation>
    </message>
    <message>
        <source>%1 字节，面板映像可容纳 %2 字节（%3%）</source>
        <translation>%1 bytes; the panel image holds %2 bytes (%3%)</translation>
    </message>
    <message>
        <source>，超出 %1 字节，面板无法接收</source>
        <translation>; %1 bytes too many, the panel cannot take it</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>（有未保存的修改，本文档按编辑器中的项目）</source>
        <translation> (unsaved changes: this document shows the project in the editor)</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>画面数</source>
        <translation>Screens</translation>
    </message>
    <message>
        <source>PLC 连接方式</source>
        <translation>PLC link type</translation>
    </message>
    <message>
        <source>下载端口</source>
        <translation>Download port</translation>
    </message>
    <message>
        <source>屏幕保护</source>
        <translation>Screen saver</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>映像大小</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Check Project</translation>
    </message>
    <message>
        <source>未选定（%1）</source>
        <translation>Not chosen (%1)</translation>
    </message>
    <message>
        <source>无效值（%1）</source>
        <translation>Invalid value (%1)</translation>
    </message>
    <message>
        <source>从不</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>1分钟后</source>
        <translation>After 1 minute</translation>
    </message>
    <message>
        <source>2分钟后</source>
        <translation>After 2 minutes</translation>
    </message>
    <message>
        <source>3分钟后</source>
        <translation>After 3 minutes</translation>
    </message>
    <message>
        <source>5分钟后</source>
        <translation>After 5 minutes</translation>
    </message>
    <message>
        <source>10分钟后</source>
        <translation>After 10 minutes</translation>
    </message>
    <message>
        <source>15分钟后</source>
        <translation>After 15 minutes</translation>
    </message>
    <message>
        <source>20分钟后</source>
        <translation>After 20 minutes</translation>
    </message>
    <message>
        <source>30分钟后</source>
        <translation>After 30 minutes</translation>
    </message>
    <message>
        <source>45分钟后</source>
        <translation>After 45 minutes</translation>
    </message>
    <message>
        <source>1小时后</source>
        <translation>After 1 hour</translation>
    </message>
    <message>
        <source>&apos;ESC&apos; 键</source>
        <translation>&apos;ESC&apos; key</translation>
    </message>
    <message>
        <source>&apos; ↑&apos; 键</source>
        <translation>&apos; ↑&apos; key</translation>
    </message>
    <message>
        <source>&apos; ↓&apos; 键</source>
        <translation>&apos; ↓&apos; key</translation>
    </message>
    <message>
        <source>&apos; ←&apos; 键</source>
        <translation>&apos; ←&apos; key</translation>
    </message>
    <message>
        <source>&apos; →&apos; 键</source>
        <translation>&apos; →&apos; key</translation>
    </message>
    <message>
        <source>&apos;SET&apos; 键</source>
        <translation>&apos;SET&apos; key</translation>
    </message>
    <message>
        <source>&apos;ENT&apos; 键</source>
        <translation>&apos;ENT&apos; key</translation>
    </message>
    <message>
        <source>&apos;CLR&apos; 键</source>
        <translation>&apos;CLR&apos; key</translation>
    </message>
    <message>
        <source>设定为ON</source>
        <translation>Set ON</translation>
    </message>
    <message>
        <source>设定为OFF</source>
        <translation>Set OFF</translation>
    </message>
    <message>
        <source>取反</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>瞬时ON</source>
        <translation>Momentary ON</translation>
    </message>
    <message>
        <source>正逻辑</source>
        <translation>Positive logic</translation>
    </message>
    <message>
        <source>负逻辑</source>
        <translation>Negative logic</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>decimal</translation>
    </message>
    <message>
        <source>有符号数</source>
        <translation>signed</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32-bit</translation>
    </message>
    <message>
        <source>%1 位小数</source>
        <translation>%1 decimals</translation>
    </message>
    <message>
        <source>先导&apos;0&apos;</source>
        <translation>leading zeros</translation>
    </message>
    <message>
        <source>；只显示</source>
        <translation>; display only</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>setting</translation>
    </message>
    <message>
        <source>下限 %1，上限 %2</source>
        <translation>lower limit %1, upper limit %2</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>protected</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>宽 %1 格，高 %2 格；零额度值 %3，满额度值 %4；</source>
        <translation>%1 cells wide, %2 cells high; zero value %3, full-scale value %4; </translation>
    </message>
    <message>
        <source>，加密</source>
        <translation>, protected</translation>
    </message>
    <message>
        <source>；同一键已由元件 %1 定义，此元件不起作用</source>
        <translation>; element %1 already defines this key, so this element does nothing</translation>
    </message>
    <message>
        <source>；%1 条文本</source>
        <translation>; %1 texts</translation>
    </message>
    <message>
        <source>无效（%1）</source>
        <translation>invalid (%1)</translation>
    </message>
    <message>
        <source>位置 %1 / %2&#x3000;&#x3000;∧ 键：%3&#x3000;&#x3000;∨ 键：%4</source>
        <translation>Position %1 / %2    ∧ key: %3    ∨ key: %4</translation>
    </message>
    <message>
        <source>元件</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>格</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>软元件</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>画面上没有元件。</source>
        <translation>The screen has no elements.</translation>
    </message>
    <message>
        <source>动态文本的文本</source>
        <translation>Texts of the Dynamic Texts</translation>
    </message>
    <message>
        <source>（开机时显示）</source>
        <translation> (shown at power-on)</translation>
    </message>
    <message>
        <source>画面 %1（位置 %2，%3）</source>
        <translation>Screen %1 (position %2, %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n 位</source>
        <translation>
            <numerusform>%n digit</numerusform>
            <numerusform>%n digits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>第 %1 页 / 共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>ScreenList</name>
    <message>
        <source>画面</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>ScreenPanel</name>
    <message>
        <source>画面属性</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>画面描述 ：</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>画面号 :</source>
        <translation>Screen no.:</translation>
    </message>
    <message>
        <source>按&quot;∧&quot;键至画面号 :</source>
        <translation>&quot;∧&quot; key to screen:</translation>
    </message>
    <message>
        <source>按&quot;∨&quot;键至画面号 :</source>
        <translation>&quot;∨&quot; key to screen:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>画面号</source>
        <translation>Screen number</translation>
    </message>
    <message>
        <source>按&quot;∧&quot;键至画面号</source>
        <translation>Screen of the &quot;∧&quot; key</translation>
    </message>
    <message>
        <source>按&quot;∨&quot;键至画面号</source>
        <translation>Screen of the &quot;∨&quot; key</translation>
    </message>
    <message>
        <source>%1 %2 超出范围：项目文件只能保存 0 到 %3 的画面号，未作修改。</source>
        <translation>%1 %2 is out of range: a project file holds screen numbers 0 to %3 only. Nothing was changed.</translation>
    </message>
    <message>
        <source>画面描述不能以“览览”开头：项目文件读回时会把它当作描述的结束，本画面及其后画面的描述都会丢失。未作修改。</source>
        <translation>A screen description cannot begin with &quot;览览&quot;: read back, the project file takes it for the end of the descriptions, and the descriptions of this screen and the screens after it would be lost. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>SimulatorWindow</name>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>模拟运行</source>
        <translation>Simulator</translation>
    </message>
    <message>
        <source>按我们对面板行为的理解模拟：画面切换、功能键、寄存器输入、屏幕保护和蜂鸣器。实际面板的细节可能不同，请以实机为准。</source>
        <translation>Simulates the panel as we understand it: screen changes, function keys, register entry, screen saver and buzzer. The real panel may differ in details; what it does is what counts.</translation>
    </message>
    <message>
        <source>单击液晶屏后可用键盘：Esc、方向键、Enter = ENT、空格 = SET、Backspace = CLR</source>
        <translation>Click the LCD to use the keyboard: Esc, arrow keys, Enter = ENT, Space = SET, Backspace = CLR</translation>
    </message>
    <message>
        <source>键盘：%1</source>
        <translation>Keyboard: %1</translation>
    </message>
    <message>
        <source>PLC 软元件（双击修改数值）</source>
        <translation>PLC devices (double-click a value to change it)</translation>
    </message>
    <message>
        <source>软元件，如 D250</source>
        <translation>Device, e.g. D250</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>回到第 1 个画面，清除所有软元件</source>
        <translation>Go back to the first screen and clear all devices</translation>
    </message>
    <message>
        <source>“%1”不是软元件名。位：M、X、Y、S、T、C，字：D、TV（定时器当前值）、CV（计数器当前值），编号 0..9000，例如 M10、D250。</source>
        <translation>“%1” is not a device name. Bits: M, X, Y, S, T, C; words: D, TV (timer value), CV (counter value); numbers 0..9000, e.g. M10, D250.</translation>
    </message>
    <message>
        <source>画面 %1：%2</source>
        <translation>Screen %1: %2</translation>
    </message>
    <message>
        <source>项目中没有画面</source>
        <translation>The project has no screens</translation>
    </message>
    <message>
        <source>%1（屏幕保护，按任一键唤醒）</source>
        <translation>%1 (screen saver: press any key to wake)</translation>
    </message>
</context>
<context>
    <name>StaticTextPanel</name>
    <message>
        <source>文本属性</source>
        <translation>Static Text Properties</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>文字串 ：</source>
        <translation>Text:</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>剪贴板中没有元素。</source>
        <translation>The clipboard holds no elements.</translation>
    </message>
    <message>
        <source>本画面只剩 %1 个空元件号，粘贴 %2 个元件需要 %2 个，未粘贴。</source>
        <translation>This screen has only %1 free element numbers; pasting %2 elements needs %2. Nothing was pasted.</translation>
    </message>
    <message>
        <source>画面上没有能放下这些元件而不与其他元件重叠的位置，已粘贴在它们原来的位置。</source>
        <translation>The screen has no place where these elements fit without overlapping others; they were pasted at their old positions.</translation>
    </message>
    <message>
        <source>地址表</source>
        <translation>Device Table</translation>
    </message>
    <message>
        <source>导出地址表</source>
        <translation>Export Device Table</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>撤销 %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>重做 %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>最近打开</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>文件已不存在，已从列表中移除：
%1</source>
        <translation>The file no longer exists and was removed from the list:
%1</translation>
    </message>
    <message>
        <source>当前项目已修改，是否保存？</source>
        <translation>The project has changed. Save it?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>上次运行没有正常结束，找到了未保存项目（%1）的恢复副本。
是否恢复？选择“删除”将删除这份副本；选择“以后再说”保留副本，下次启动时再问。</source>
        <translation>The last run did not end normally; a recovery copy of the unsaved project (%1) was found.
Restore it? &quot;Delete&quot; deletes the copy; &quot;Later&quot; keeps it and asks again at the next start.</translation>
    </message>
    <message>
        <source>未命名文档</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>项目中没有画面，无法保存。</source>
        <translation>The project has no screens and cannot be saved.</translation>
    </message>
    <message>
        <source>下载数据</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>恢复副本</source>
        <translation>Recovery Copy</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>无法写入恢复副本，崩溃时未保存的修改将无法恢复：
%1
%2</source>
        <translation>Cannot write the recovery copy; unsaved changes cannot be recovered after a crash:
%1
%2</translation>
    </message>
    <message>
        <source>下载失败：%1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>下载失败（%1）：%2</source>
        <translation>Download failed (%1): %2</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>新的语言在程序重新启动后生效。现在重新启动吗？</source>
        <translation>The new language takes effect when the program starts again. Restart now?</translation>
    </message>
    <message>
        <source>点阵显示</source>
        <translation>Dot view</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>检查项目</source>
        <translation>Check Project</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>导出 PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>无法在打印机“%1”上打印。</source>
        <translation>Cannot print on the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>插入画面</source>
        <translation>Insert Screen</translation>
    </message>
    <message>
        <source>复制画面</source>
        <translation>Duplicate Screen</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>删除所选画面</source>
        <translation>Delete Screen</translation>
    </message>
    <message>
        <source>模拟运行</source>
        <translation>Simulator</translation>
    </message>
    <message>
        <source>文本编辑软件</source>
        <translation>Text Panel Editor</translation>
    </message>
    <message>
        <source>文本编辑软件  【未命名文档】</source>
        <translation>Text Panel Editor  [untitled]</translation>
    </message>
    <message>
        <source>文本编辑软件  【%1】</source>
        <translation>Text Panel Editor  [%1]</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarm List</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>从不</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>1分钟后</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>2分钟后</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>3分钟后</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>5分钟后</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10分钟后</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15分钟后</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>20分钟后</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>30分钟后</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>45分钟后</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>1小时后</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>HMI 文本屏画面编辑器，由 HmiEditor 开源项目制作。</source>
        <translation>Screen editor for HMI text panels, made by the HmiEditor open-source project.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请先新建画面</source>
        <translation>Make a new screen first</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>功能键</source>
        <translation>Function
key</translation>
    </message>
    <message>
        <source>棒状图</source>
        <translation>Bar
graph</translation>
    </message>
    <message>
        <source>动态文本</source>
        <translation>Dyn.
text</translation>
    </message>
    <message>
        <source>取消工具</source>
        <translation>Cancel Tool</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>蜂鸣器</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>屏幕保护      </source>
        <translation>Screen saver</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>这是当前打开的项目文件，不能导出到这里。没有写入任何文件，项目文件保持原样。</source>
        <translation>This is the open project&apos;s own file: nothing can be exported to it. Nothing was written; the project file is as it was.</translation>
    </message>
    <message>
        <source>文本：再点击 LCD 的一格，在那里放置一段固定的文字</source>
        <translation>Text: then click a cell of the LCD to place a fixed text there</translation>
    </message>
    <message>
        <source>指示灯：再点击 LCD 的一格，在那里放置显示 PLC 位通断的指示灯</source>
        <translation>Lamp: then click a cell of the LCD to place a lamp that shows a PLC bit there</translation>
    </message>
    <message>
        <source>寄存器：再点击 LCD 的一格，在那里放置显示（或输入）PLC 寄存器数值的元件</source>
        <translation>Register: then click a cell of the LCD to place a PLC register&apos;s value there, shown (or entered)</translation>
    </message>
    <message>
        <source>功能键：再点击 LCD 的一格，在那里放置给面板按键指定动作的元件</source>
        <translation>Function key: then click a cell of the LCD to place an element there that gives a panel key an action</translation>
    </message>
    <message>
        <source>棒状图：再点击 LCD 的一格，在那里放置随寄存器数值伸缩的棒状图</source>
        <translation>Bar graph: then click a cell of the LCD to place a bar sized by a register&apos;s value there</translation>
    </message>
    <message>
        <source>动态文本：再点击 LCD 的一格，在那里放置按寄存器数值显示不同文字的元件</source>
        <translation>Dynamic text: then click a cell of the LCD to place a text chosen by a register&apos;s value there</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>放大 LCD 预览</source>
        <translation>Zoom in on the LCD preview</translation>
    </message>
    <message>
        <source>缩小 LCD 预览</source>
        <translation>Zoom out of the LCD preview</translation>
    </message>
    <message>
        <source>LCD 预览适合窗口大小</source>
        <translation>Fit the LCD preview to the window</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>画面%1</source>
        <translation>screen%1</translation>
    </message>
    <message>
        <source>已导出 %1</source>
        <translation>Exported %1</translation>
    </message>
    <message numerus="yes">
        <source>已导出 %1，%n 页</source>
        <translation>
            <numerusform>Exported %1, %n page</numerusform>
            <numerusform>Exported %1, %n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>文件中有 %n 个数值超出编辑器能显示的范围（例如超出屏幕的位置、位数不在 1..10 的寄存器），已更正。项目因此标为已修改，保存后文件中即为更正后的数值。</source>
        <translation>
            <numerusform>The file holds %n value beyond what the editor can show (such as a position off the screen, or a register with digits outside 1..10); it was corrected. The project is therefore marked as changed; once saved, the file holds the corrected value.</numerusform>
            <numerusform>The file holds %n values beyond what the editor can show (such as positions off the screen, or registers with digits outside 1..10); they were corrected. The project is therefore marked as changed; once saved, the file holds the corrected values.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>项目有 %n 个问题（见“检查项目”列表）。仍然下载吗？</source>
        <translation>
            <numerusform>The project has %n problem (see the Check Project list). Download anyway?</numerusform>
            <numerusform>The project has %n problems (see the Check Project list). Download anyway?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>文本中有无法用简体中文字库 (GBK) 显示的字符，未作修改。</source>
        <translation>The text has characters the Simplified Chinese font (GBK) cannot show. Not changed.</translation>
    </message>
</context>
<context>
    <name>TextReplace</name>
    <message>
        <source>替换文本中有无法用简体中文字库 (GBK) 显示的字符</source>
        <translation>the replacement has characters the Simplified Chinese font (GBK) cannot show</translation>
    </message>
    <message>
        <source>替换后超过 %1 字节（项目文件只保存每个文本的前 %1 字节）</source>
        <translation>longer than %1 bytes after replacing (the project file keeps only the first %1 bytes of each text)</translation>
    </message>
    <message>
        <source>替换后画面描述以“览览”开头，项目文件读回时会把它当作描述的结束，其后的描述都会丢失</source>
        <translation>after replacing, the screen description would start with “览览”, which the project file reads as the end of the descriptions: all descriptions after it would be lost</translation>
    </message>
</context>
<context>
    <name>WindowStatus</name>
    <message>
        <source>文本</source>
        <translation>static text</translation>
    </message>
    <message>
        <source>动态文本</source>
        <translation>dynamic text</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>lamp</translation>
    </message>
    <message>
        <source>寄存器</source>
        <translation>register</translation>
    </message>
    <message>
        <source>功能键</source>
        <translation>function key</translation>
    </message>
    <message>
        <source>棒状图</source>
        <translation>bar graph</translation>
    </message>
    <message>
        <source>元件 %1 %2</source>
        <translation>Element %1 %2</translation>
    </message>
    <message>
        <source>（共选中 %1 个）</source>
        <translation> (%1 selected)</translation>
    </message>
</context>
</TS>
